#include <gtest/gtest.h>

#include <string>

#include "authoring/visit_app_fixture.h"
#include "games/drag_drop/draggable.h"
#include "platform/render/screen.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/rect_transform.h"

namespace hv::test {
namespace {

// The drag games started upright, a piece placed and another left at home, then the phone
// turned: the layout moves the board, the slots and the pile, and the pieces go with them.
class DragGamesTurnTest : public VisitAppTest {
 protected:
  void SetUp() override {
    Screen::SetPixelSize(1080, 1920);
    StartDemo();
    WaitForSplash();
    Step(2);
  }
  void StartGame(const std::string& point, const std::string& screen) {
    Tap("Main:Map/" + point);
    Step(2);
    Tap("InterestPoint:InterestPoint/Screen/Game");
    Step(4);
    Tap(screen + "Introduction/Start");
    Step(2);
  }
  void DragOnto(const std::string& piece, const std::string& slot) {
    Drag(RectOf(piece).center(), RectOf(slot).center(), 5);
    Step(60);
  }
  void Turn() {
    Screen::SetPixelSize(2532, 1170);
    Step(2);
  }
  static void ExpectOver(Rect piece, Rect slot, const std::string& what) {
    EXPECT_NEAR(piece.center().x, slot.center().x, 0.5f) << what;
    EXPECT_NEAR(piece.center().y, slot.center().y, 0.5f) << what;
  }
};

TEST_F(DragGamesTurnTest, APlacedPuzzlePieceStaysOnItsSlotAndOneAtHomeInThePile) {
  const std::string screen = "Chapel Window:Chapel Window/Screen/";
  StartGame("Point 10", screen);
  DragOnto(screen + "Pieces/Piece 1", screen + "Board/Slot 1");
  ExpectOver(RectOf(screen + "Pieces/Piece 1"), RectOf(screen + "Board/Slot 1"), "placed upright");
  const Rect pile = RectOf(screen + "Pieces"), home = RectOf(screen + "Pieces/Piece 2");
  const Vector2 in_pile{(home.center().x - pile.x) / pile.width,
                        (home.center().y - pile.y) / pile.height};

  Turn();
  const Rect slot = RectOf(screen + "Board/Slot 1");
  ASSERT_NE(slot.center().x, RectOf(screen + "Pieces/Piece 2").center().x);
  ExpectOver(RectOf(screen + "Pieces/Piece 1"), slot, "still on its slot once turned");
  const Rect turned_pile = RectOf(screen + "Pieces"), at_home = RectOf(screen + "Pieces/Piece 2");
  EXPECT_NEAR((at_home.center().x - turned_pile.x) / turned_pile.width, in_pile.x, 1e-3);
  EXPECT_NEAR((at_home.center().y - turned_pile.y) / turned_pile.height, in_pile.y, 1e-3);
}

TEST_F(DragGamesTurnTest, APlacedTreeWordStaysOnItsSlotAndGoesToTheTurnedHomeWhenReleased) {
  const std::string screen = "Orchard Tree:Orchard Tree/Screen/";
  StartGame("Point 12", screen);
  // Word 1 does not belong on Slot 1: the restart sends it home.
  DragOnto(screen + "Words/Word 1", screen + "Tree/Slot 1");
  ExpectOver(RectOf(screen + "Words/Word 1"), RectOf(screen + "Tree/Slot 1"), "placed upright");

  Turn();
  ExpectOver(RectOf(screen + "Words/Word 1"), RectOf(screen + "Tree/Slot 1"),
             "still on its slot once turned");
  // The layout's home for the turned screen, where the word left at home now is.
  auto placed_at_home = [&](const std::string& word) {
    SceneObject* object = Find(screen + "Words/" + word);
    const auto* placement = object->GetComponent<OrientedPlacement>();
    EXPECT_NE(placement, nullptr) << word;
    if (!placement) return;
    EXPECT_EQ(object->GetComponent<RectTransform>()->anchored_position(),
              placement->landscape().anchored_position)
        << word;
    EXPECT_EQ(object->GetComponent<Draggable>()->CurrentState(), Draggable::State::Static) << word;
  };
  placed_at_home("Word 3");

  Tap(screen + "Validate");
  Step(2);
  Tap(screen + "Restart");
  Step(60);
  placed_at_home("Word 1");
}

}  // namespace
}  // namespace hv::test
