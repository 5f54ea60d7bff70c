#include "games/tree/tree_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/logger.h"
#include "content/content_game.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/image.h"
#include "support/world_test.h"
#include "ui/sprite_changer.h"

namespace hv::test {
namespace {

using State = Draggable::State;

// An identity for subscribing to the static completion event.
struct Probe : Object {
  HV_KIND(Probe)
};

// A tree of three slots expecting words 1 to 3, four words (the last a decoy), one mark per
// slot, and the validate and restart buttons.
class TreeGameManagerTest : public WorldTest {
 protected:
  TreeGameManagerTest() {
    Logger::_debug = true;
    game_ = engine().assets().Create<ContentGame>("Tree");
    engine().assets().ActivateAll();
    ContentGame::_onGameCompleted.Subscribe(&probe_, 1, [this] { ++completions_; });
    Register("Tree", [this](Scene& s) {
      SceneObject* root = s.CreateRoot("Tree");
      tree_ = root->AddComponent<TreeGameManager>();
      tree_->_contentGame = game_;
      tree_->_panelIntroduction = root->CreateChild("Introduction", false);
      tree_->_panelEnd = root->CreateChild("End");
      tree_->_validate = root->CreateChild("Validate")->AddComponent<Button>();
      tree_->_restart = root->CreateChild("Restart")->AddComponent<Button>();
      for (int i = 1; i <= 3; ++i) {
        auto* slot = root->CreateChild("Slot " + std::to_string(i))->AddComponent<DroppableWord>();
        // Slot and word ids start at 1 while the vectors start at 0, hence the `id - 1` in Word,
        // Slot and Mark.
        slot->_slotId = i;
        tree_->_droppableWords.emplace_back(slot);
        auto* check =
            root->CreateChild("Check " + std::to_string(i))->AddComponent<SpriteChanger>();
        // The order carries the meaning: index 0 is the wrong mark and index 1 the right one.
        check->_sprites = {&wrong_, &right_};
        tree_->_checks.emplace_back(check);
      }
      for (int i = 1; i <= 4; ++i) {
        SceneObject* o = root->CreateChild("Word " + std::to_string(i));
        o->transform().SetLocalPosition({10.0f * i, 0, 0});
        auto* word = o->AddComponent<DraggableWord>();
        word->_id = i;
        word->_canBeDraggedAgain = true;
        tree_->_draggableWords.emplace_back(word);
      }
    });
    Load("Tree");
    Step();
    // Drops what loading and the first frame logged, so that a test can compare the complete log
    // with the lines of its own actions.
    log().Clear();
  }
  void TearDown() override {
    // The handler captures `this` and the event is static, so it must not stay subscribed beyond
    // the fixture.
    ContentGame::_onGameCompleted.Unsubscribe(&probe_, 1);
    WorldTest::TearDown();
    // The switch is static too, and left on would make later tests in the same process log more.
    Logger::_debug = false;
  }

  DraggableWord* Word(int id) { return tree_->_draggableWords[id - 1].get(); }
  DroppableWord* Slot(int id) { return tree_->_droppableWords[id - 1].get(); }
  // The picture a mark shows: nullptr when hidden.
  const Sprite* Mark(int slot) {
    const Image* image = tree_->_checks[slot - 1]->scene_object().GetComponent<Image>();
    // A mark is hidden by an alpha of 0, with its object left active, so the sprite alone does not
    // tell whether it can be seen.
    return image->color().a == 0 ? nullptr : image->sprite();
  }
  bool Shown(const Component* c) { return c->scene_object().active_self(); }
  bool Hittable(int id) {
    // Words are locked by letting hits pass through their group, not by being deactivated, so they
    // stay visible while locked.
    return Word(id)->scene_object().GetComponent<ElementGroup>()->blocks_hits();
  }
  void PlaceAllRight() {
    // Puts word i in slot i and leaves out word 4, which belongs in no slot.
    for (int i = 1; i <= 3; ++i) Word(i)->AcceptElement(Slot(i));
  }

  Sprite wrong_{"Wrong", nullptr, 64, 64};
  Sprite right_{"Right", nullptr, 64, 64};
  Probe probe_;
  ContentGame* game_ = nullptr;
  TreeGameManager* tree_ = nullptr;
  int completions_ = 0;
};

TEST_F(TreeGameManagerTest, TheGameStartsPlacingWithNoMarks) {
  EXPECT_TRUE(Shown(tree_->_validate.get()));
  EXPECT_TRUE(tree_->_validate->IsInteractable());
  EXPECT_FALSE(Shown(tree_->_restart.get()));
  EXPECT_TRUE(tree_->_panelIntroduction->active_self());
  EXPECT_FALSE(tree_->_panelEnd->active_self());
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Mark(i), nullptr);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Hittable(i));
}

TEST_F(TreeGameManagerTest, AllRightMarksEverySlotCompletesAndShowsTheEndASecondLater) {
  PlaceAllRight();
  tree_->Validate();
  EXPECT_THAT(log().Lines(),
              ::testing::ElementsAre("[info] Droppable 1 : True", "[info] Droppable 2 : True",
                                     "[info] Droppable 3 : True"));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Mark(i), &right_);
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_FALSE(tree_->_validate->IsInteractable());
  EXPECT_FALSE(Shown(tree_->_restart.get()));
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Hittable(i));

  StepWithDelta(0.3, 3);  // 0.9 s
  EXPECT_FALSE(tree_->_panelEnd->active_self());
  StepWithDelta(0.1);
  EXPECT_TRUE(tree_->_panelEnd->active_self());
  EXPECT_EQ(completions_, 1);
}

TEST_F(TreeGameManagerTest, AWrongOrEmptySlotGetsTheWrongMarkAndTheRestartButton) {
  Word(1)->AcceptElement(Slot(1));
  Word(4)->AcceptElement(Slot(2));  // the decoy; slot 3 stays empty
  tree_->Validate();
  EXPECT_EQ(Mark(1), &right_);
  EXPECT_EQ(Mark(2), &wrong_);
  // An empty slot is judged as wrong, so leaving one out cannot win.
  EXPECT_EQ(Mark(3), &wrong_);
  EXPECT_TRUE(Shown(tree_->_restart.get()));
  EXPECT_FALSE(tree_->_validate->IsInteractable());
  EXPECT_FALSE(game_->IsCompleted());
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Hittable(i));
  // Two seconds, twice the delay after a win, to see that a failed attempt does not bring up the
  // end panel late.
  StepWithDelta(0.5, 4);
  EXPECT_FALSE(tree_->_panelEnd->active_self());
}

TEST_F(TreeGameManagerTest, RestartKeepsTheRightWordsAndSendsTheWrongOnesHome) {
  Word(1)->AcceptElement(Slot(1));
  // Word 3 would be right in slot 3, but the slot decides: here it is wrong in slot 2, and slot 3
  // remains empty.
  Word(3)->AcceptElement(Slot(2));
  tree_->Validate();
  tree_->Restart();
  EXPECT_TRUE(tree_->_validate->IsInteractable());
  EXPECT_FALSE(Shown(tree_->_restart.get()));
  // The right mark stays with its word, while the marks of the wrong slot and of the empty one are
  // hidden.
  EXPECT_EQ(Mark(1), &right_);
  EXPECT_EQ(Mark(2), nullptr);
  EXPECT_EQ(Mark(3), nullptr);
  EXPECT_EQ(Slot(1)->_draggedElement, Word(1));
  EXPECT_FALSE(Slot(2)->_draggedElement);
  // The slot is free at once, but the word is still on its way home at this point.
  EXPECT_EQ(Word(3)->CurrentState(), State::BeingReleased);
  // Unlocking covers all four words, including the right one still in its slot.
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Hittable(i));

  // Put right, the tree is won on the second try.
  Step(60);
  // Word 1 was kept by the restart, so just the other two need placing.
  Word(2)->AcceptElement(Slot(2));
  Word(3)->AcceptElement(Slot(3));
  tree_->Validate();
  EXPECT_TRUE(game_->IsCompleted());
}

TEST_F(TreeGameManagerTest, ActivationAfterAWinStartsAgainFromScratch) {
  PlaceAllRight();
  tree_->Validate();
  // Waits 1.5 s, past the end panel's delay, so that the panel is up and its hiding on activation
  // is really tested.
  StepWithDelta(0.5, 3);
  tree_->scene_object().SetActive(false);
  tree_->scene_object().SetActive(true);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Mark(i), nullptr);
    // Unlike Restart, activation empties the slots that were right and sends their words home as
    // well.
    EXPECT_FALSE(Slot(i)->_draggedElement);
    EXPECT_EQ(Word(i)->CurrentState(), State::BeingReleased);
  }
  EXPECT_FALSE(tree_->_panelEnd->active_self());
  EXPECT_TRUE(tree_->_validate->IsInteractable());
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Hittable(i));
}

TEST_F(TreeGameManagerTest, TheSlotLinesFollowTheLoggerSwitch) {
  // Overrides what the constructor switched on. The slots are empty, but validation would
  // otherwise still log a line for each of the three.
  Logger::_debug = false;
  tree_->Validate();
  EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace hv::test
