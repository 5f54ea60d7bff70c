#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/game_kinds.h"
#include "authoring/bundle/visit_assets.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "games/puzzle/puzzle_manager.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

// The demo's puzzle scene, built from the bundle as the app builds it.
class PuzzleSceneTest : public WorldTest {
 protected:
  PuzzleSceneTest() {
    loaded_ = BundleLoader::Load(DemoBundleFiles());
    assets_ = VisitAssets::Make(loaded_.bundle, DemoBundleFiles(), engine());
    // The same index is used for the bundle's interest points and the assets', so the two lists
    // must run in parallel. Were there several puzzles, scene_ would end up naming the last.
    for (std::size_t i = 0; i < loaded_.bundle.interest_points.size(); ++i) {
      const auto& game = loaded_.bundle.interest_points[i].game;
      if (!game || game->kind != "puzzle") continue;
      ContentGame* content = assets_->interest_points()[i]->_contentGame.get();
      scene_ = game->scene;
      // Captures the game by reference into loaded_, a member, so the reference still holds when
      // Load runs the callback after the loop.
      Register(scene_, [this, &game = *game, content](Scene& s) {
        GameKinds::Find("puzzle")->BuildScene(s, *assets_, game, content);
      });
    }
    Load(scene_);
    Step();
  }
  // Searches only below the scene's first root object, so what the tests look up must lie under
  // it.
  SceneObject* Find(const std::string& name) {
    return scenes().GetSceneByName(scene_)->root_objects().front()->FindDescendant(name);
  }

  // Declared before assets_, so it is destroyed after the assets made from its bundle.
  LoadedBundle loaded_;
  std::unique_ptr<VisitAssets> assets_;
  std::string scene_;
};

// Piece N shows the part of the picture that slot N covers on the board, so that the board
// filled right shows the picture whole.
TEST_F(PuzzleSceneTest, EachPieceShowsThePartOfThePictureItsSlotCovers) {
  ASSERT_FALSE(scene_.empty()) << "the demo has a puzzle";
  const Rect board = Find("Board")->GetComponent<RectTransform>()->screen_rect();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    SceneObject* slot = Find("Slot " + std::to_string(n));
    SceneObject* piece = Find("Piece " + std::to_string(n));
    ASSERT_TRUE(slot && piece);
    EXPECT_EQ(slot->GetComponent<DroppableWord>()->_slotId,
              piece->GetComponent<DraggableWord>()->_id);
    const Rect cell = slot->GetComponent<RectTransform>()->screen_rect();
    const Rect uv = piece->GetComponent<RawImage>()->uv_rect();
    // The expected part is the slot's place on the board as a fraction. On a board 600 wide, a
    // slot 200 wide that starts 200 from the left edge gives uv.x 1/3 and uv.width 1/3.
    EXPECT_FLOAT_EQ(uv.x, (cell.x - board.x) / board.width);
    EXPECT_FLOAT_EQ(uv.y, (cell.y - board.y) / board.height);
    EXPECT_FLOAT_EQ(uv.width, cell.width / board.width);
    EXPECT_FLOAT_EQ(uv.height, cell.height / board.height);
    // Same size as its slot: a piece that glides in covers it exactly.
    const Rect own = piece->GetComponent<RectTransform>()->screen_rect();
    EXPECT_FLOAT_EQ(own.width, cell.width);
    EXPECT_FLOAT_EQ(own.height, cell.height);
  }
  // A piece that glides into its slot comes to rest covering it.
  for (int n = 1; n <= 6; ++n) {
    Find("Piece " + std::to_string(n))
        ->GetComponent<DraggableWord>()
        ->AcceptElement(Find("Slot " + std::to_string(n))->GetComponent<DroppableWord>());
  }
  // Leaves ninety frames for the glide to finish; the positions are then compared within half a
  // unit rather than exactly.
  Step(90);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const Rect slot =
        Find("Slot " + std::to_string(n))->GetComponent<RectTransform>()->screen_rect();
    const Rect piece =
        Find("Piece " + std::to_string(n))->GetComponent<RectTransform>()->screen_rect();
    EXPECT_NEAR(piece.x, slot.x, 0.5f);
    EXPECT_NEAR(piece.y, slot.y, 0.5f);
  }
  // Slot 1 is the top left, as the bundle's rows are read from the top.
  const Rect first = Find("Slot 1")->GetComponent<RectTransform>()->screen_rect();
  EXPECT_FLOAT_EQ(first.x, board.x);
  // Screen y grows upwards, so the top edge of a rectangle is y plus height, and the top row has
  // the largest y.
  EXPECT_FLOAT_EQ(first.y + first.height, board.y + board.height);
}

TEST_F(PuzzleSceneTest, TheStartButtonShufflesThePileAndRetrySendsWrongPiecesBack) {
  auto* manager = Find("Screen")->GetComponent<PuzzleManager>();
  ASSERT_NE(manager, nullptr);
  Find("Screen")->SetActive(true);
  std::vector<Vector3> homes;
  // Taken before Start is pressed and in list order, so that entry i can be compared with the same
  // piece after the shuffle.
  for (const auto& piece : manager->_draggableElements) homes.push_back(piece->_originalPosition);
  ASSERT_NE(Find("Start"), nullptr);
  ASSERT_NE(Find("Retry"), nullptr);
  ASSERT_TRUE(Find("Start")->GetComponent<Button>()->Press());
  for (std::size_t i = 0; i < homes.size(); ++i) {
    EXPECT_NE(manager->_draggableElements[i]->_originalPosition, homes[i]) << i;
  }
  // Puts the first piece on the second slot, so validation fails and there is a wrong piece for
  // Retry to send back.
  manager->_draggableElements[0]->AcceptElement(manager->_droppableElements[1].get());
  manager->Validate();
  ASSERT_TRUE(Find("Fail")->active_self());
  ASSERT_TRUE(Find("Retry")->GetComponent<Button>()->Press());
  EXPECT_FALSE(Find("Fail")->active_self());
  // No frame has passed since the press, so the piece is still on its way and not yet at rest.
  EXPECT_EQ(manager->_draggableElements[0]->CurrentState(), Draggable::State::BeingReleased);
}

// Every piece can be seen and taken from the pile: none lies over another, and all lie
// within the pile's area.
TEST_F(PuzzleSceneTest, ThePilesPiecesLieSideBySide) {
  ASSERT_FALSE(scene_.empty()) << "the demo has a puzzle";
  const Rect pile = Find("Pieces")->GetComponent<RectTransform>()->screen_rect();
  std::vector<Rect> pieces;
  for (int n = 1; SceneObject* piece = Find("Piece " + std::to_string(n)); ++n) {
    pieces.push_back(piece->GetComponent<RectTransform>()->screen_rect());
  }
  ASSERT_EQ(pieces.size(), 6u);
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    const Rect& p = pieces[a];
    EXPECT_GE(p.x, pile.x - 0.01f) << a + 1;
    EXPECT_GE(p.y, pile.y - 0.01f) << a + 1;
    EXPECT_LE(p.x + p.width, pile.x + pile.width + 0.01f) << a + 1;
    EXPECT_LE(p.y + p.height, pile.y + pile.height + 0.01f) << a + 1;
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      const Rect& q = pieces[b];
      const bool apart = p.x + p.width <= q.x + 0.01f || q.x + q.width <= p.x + 0.01f ||
                         p.y + p.height <= q.y + 0.01f || q.y + q.height <= p.y + 0.01f;
      EXPECT_TRUE(apart) << "pieces " << a + 1 << " and " << b + 1 << " overlap";
    }
  }
}

}  // namespace
}  // namespace hv::test
