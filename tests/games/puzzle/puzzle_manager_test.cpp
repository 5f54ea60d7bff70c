#include "games/puzzle/puzzle_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/content_game.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

// Serves only as the subscriber's identity; the number beside it tells subscriptions apart.
struct Probe : Object {
  HV_KIND(Probe)
};

// A board of `n` slots and `n` pieces, piece i at home (i, 0, 0) and expected by slot i.
class PuzzleManagerTest : public WorldTest {
 protected:
  // Subscribed once per fixture rather than in Build, which one test calls several times; a second
  // subscription could count completions twice.
  PuzzleManagerTest() {
    game_ = engine().assets().Create<ContentGame>("Puzzle game");
    engine().assets().ActivateAll();
    ContentGame::_onGameCompleted.Subscribe(&probe_, 2, [this] { ++completions_; });
  }
  void Build(int n) {
    Register("Puzzle", [this, n](Scene& s) {
      SceneObject* root = s.CreateRoot("Puzzle");
      puzzle_ = root->AddComponent<PuzzleManager>();
      puzzle_->_contentGame = game_;
      // The introduction starts hidden and the end panel shown, the reverse of what activation
      // should leave, so the activation test cannot pass by default.
      puzzle_->_panelIntroduction = root->CreateChild("Introduction", false);
      puzzle_->_panelFail = root->CreateChild("Fail", false);
      puzzle_->_panelEnd = root->CreateChild("End");
      SceneObject* board = root->CreateChild("Board");
      SceneObject* pile = root->CreateChild("Pieces");
      puzzle_->_draggablesParent = pile;
      for (int i = 0; i < n; ++i) {
        auto* slot = board->CreateChild("Slot " + std::to_string(i))->AddComponent<DroppableWord>();
        slot->_slotId = i;
        SceneObject* o = pile->CreateChild("Piece " + std::to_string(i));
        o->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        auto* piece = o->AddComponent<DraggableWord>();
        // Slot and piece i share the same number and the same list index, which is what makes a
        // drop of Piece(i) on Slot(i) right.
        piece->_id = i;
        piece->OnRelease.Subscribe(
            &probe_, 1, [this](Draggable* d) { released_.push_back(d->scene_object().name()); });
        puzzle_->_droppableElements.emplace_back(slot);
        puzzle_->_draggableElements.emplace_back(piece);
      }
    });
    Load("Puzzle");
    Step();  // the pieces take their homes
  }
  void TearDown() override {
    ContentGame::_onGameCompleted.Unsubscribe(&probe_, 2);
    WorldTest::TearDown();
  }
  DraggableWord* Piece(int i) { return puzzle_->_draggableElements[i].get(); }
  DroppableWord* Slot(int i) { return puzzle_->_droppableElements[i].get(); }
  // The x coordinate alone identifies a home, because piece i starts at x = i with y and z at 0.
  // Results follow the piece list, not the order in the pile.
  std::vector<float> Homes() {
    std::vector<float> homes;
    for (auto& p : puzzle_->_draggableElements) homes.push_back(p->_originalPosition.x);
    return homes;
  }
  // Reads the order of the children under the pile, which rotating changes while Piece(i) still
  // means the same piece.
  std::vector<std::string> PileOrder() {
    std::vector<std::string> names;
    SceneObject* pile = puzzle_->_draggablesParent.get();
    for (std::size_t i = 0; i < pile->child_count(); ++i) names.push_back(pile->child(i)->name());
    return names;
  }

  Probe probe_;
  ContentGame* game_ = nullptr;
  PuzzleManager* puzzle_ = nullptr;
  std::vector<std::string> released_;
  int completions_ = 0;
};

TEST_F(PuzzleManagerTest, ActivationShowsTheIntroductionAndHidesTheEnd) {
  Build(2);
  EXPECT_TRUE(puzzle_->_panelIntroduction->active_self());
  EXPECT_FALSE(puzzle_->_panelEnd->active_self());
  EXPECT_FALSE(puzzle_->_panelFail->active_self());
}

// One slot is right, one holds the wrong piece and one is empty, so each outcome of the check
// occurs once. An empty slot counts as wrong, but gives nothing to send back.
TEST_F(PuzzleManagerTest, ValidateWinsOnlyWithEveryPieceInItsOwnSlot) {
  Build(3);
  Piece(0)->AcceptElement(Slot(0));
  Piece(2)->AcceptElement(Slot(1));
  puzzle_->Validate();  // slot 1 wrong, slot 2 empty
  EXPECT_THAT(log().Lines(),
              ::testing::ElementsAre("[info] Droppable 0 : True", "[info] Droppable 1 : False",
                                     "[info] Droppable 2 : False"));
  EXPECT_TRUE(puzzle_->_panelFail->active_self());
  EXPECT_FALSE(puzzle_->_panelEnd->active_self());
  EXPECT_EQ(completions_, 0);

  // Only the wrong piece goes back; the empty slot and the right piece stay.
  puzzle_->ReleaseIncorrectElements();
  EXPECT_THAT(released_, ::testing::ElementsAre("Piece 2"));
  EXPECT_EQ(Piece(2)->CurrentState(), Draggable::State::BeingReleased);
  EXPECT_EQ(Slot(0)->_draggedElement, Piece(0));
  EXPECT_FALSE(Slot(1)->_draggedElement);

  Piece(1)->AcceptElement(Slot(1));
  Piece(2)->AcceptElement(Slot(2));
  log().Clear();
  puzzle_->Validate();
  puzzle_->Validate();
  EXPECT_TRUE(puzzle_->_panelEnd->active_self());
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_EQ(completions_, 2);                       // once per validation
  EXPECT_TRUE(puzzle_->_panelFail->active_self());  // no panel is hidden
}

// With no slot to be wrong, the check holds and the game is won.
TEST_F(PuzzleManagerTest, ABoardWithoutSlotsValidatesAtOnce) {
  Build(0);
  puzzle_->Validate();
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_TRUE(log().Lines().empty());
}

// Next takes the last piece to the front and Previous takes the first to the back, so they undo
// each other. The third call starts from the original order and shows the turn the other way.
TEST_F(PuzzleManagerTest, NextAndPreviousRotateThePile) {
  Build(3);
  puzzle_->NextImage();
  EXPECT_THAT(PileOrder(), ::testing::ElementsAre("Piece 2", "Piece 0", "Piece 1"));
  puzzle_->PreviousImage();
  EXPECT_THAT(PileOrder(), ::testing::ElementsAre("Piece 0", "Piece 1", "Piece 2"));
  puzzle_->PreviousImage();
  EXPECT_THAT(PileOrder(), ::testing::ElementsAre("Piece 1", "Piece 2", "Piece 0"));
}

TEST_F(PuzzleManagerTest, TheShuffleGivesEveryPieceAnotherHome) {
  struct Case {
    int pieces;
    int seeds;
  };
  for (Case c : {Case{1, 1}, Case{2, 20}, Case{5, 50}}) {
    SCOPED_TRACE(c.pieces);
    scenes().UnloadAllNow();
    Build(c.pieces);
    for (int seed = 0; seed < c.seeds; ++seed) {
      engine().random().SetSeed(static_cast<uint32_t>(seed));
      std::vector<float> before = Homes();
      puzzle_->RandomizeDraggables();
      std::vector<float> after = Homes();
      std::vector<float> sorted_before = before, sorted_after = after;
      std::sort(sorted_before.begin(), sorted_before.end());
      std::sort(sorted_after.begin(), sorted_after.end());
      EXPECT_EQ(sorted_after, sorted_before);  // a permutation of the homes
      for (int i = 0; i < c.pieces; ++i) {
        // Sattolo: one piece keeps its home; with more, none does.
        if (c.pieces == 1) {
          EXPECT_EQ(after[i], before[i]);
        } else {
          EXPECT_NE(after[i], before[i]) << "piece " << i << ", seed " << seed;
        }
      }
    }
  }
}

TEST_F(PuzzleManagerTest, EachOpeningShufflesAnewAndTheRunsSeedRepeatsThem) {
  // The scene is built afresh at each opening, and its game begins with a reset.
  auto open = [this] {
    scenes().UnloadAllNow();
    Build(5);
    puzzle_->ResetGame();
    return Homes();
  };
  engine().random().SetSeed(7);
  const std::vector<float> first = open();
  const std::vector<float> second = open();
  const std::vector<float> third = open();
  EXPECT_FALSE(first == second && second == third);
  engine().random().SetSeed(7);
  EXPECT_EQ(open(), first);
}

// Both pieces lie in wrong slots, yet no release event may be raised: a reset puts pieces straight
// at their homes, unlike ReleaseIncorrectElements. No frame is stepped, so the state must be
// Static at once.
TEST_F(PuzzleManagerTest, ResetGameEmptiesTheBoardAndPutsEveryPieceAtItsNewHome) {
  Build(3);
  Piece(0)->AcceptElement(Slot(1));
  Piece(1)->AcceptElement(Slot(0));
  puzzle_->ResetGame();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Slot(i)->_draggedElement);
    EXPECT_FALSE(Piece(i)->_droppedOn);
    EXPECT_EQ(Piece(i)->CurrentState(), Draggable::State::Static);
    EXPECT_EQ(Piece(i)->scene_object().transform().local_position(), Piece(i)->_originalPosition);
    // Piece i began at x = i, so a different value shows that the reset also shuffled.
    EXPECT_NE(Piece(i)->_originalPosition.x, static_cast<float>(i));
  }
  EXPECT_TRUE(released_.empty());
}

}  // namespace
}  // namespace hv::test
