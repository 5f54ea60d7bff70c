/*
 * Plays a three-answer quiz by switching toggles on and calling Validate, then reads the result
 * from the panels, the toggle group and the ContentGame. The fixture registers a builder for the
 * scene, and loading it fills the pointers the tests use, so none of them is usable before Load.
 * Completions are counted through a static event, with a Probe as the subscriber's identity.
 */
#include "games/quiz/quizz_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/content_game.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"
#include "support/world_test.h"

namespace hv {
namespace {

// Serves as the key under which the fixture subscribes and unsubscribes; it has no state of its
// own.
struct Probe : Object {
  HV_KIND(Probe)
};

// A question of three answers, the second one right.
class QuizzManagerTest : public test::WorldTest {
 protected:
  QuizzManagerTest() {
    game_ = engine().assets().Create<ContentGame>("Quiz game");
    engine().assets().ActivateAll();
    Register("Quiz", [this](Scene& s) {
      root_ = s.CreateRoot("Quiz");
      quiz_ = root_->AddComponent<QuizzManager>();
      quiz_->_contentGame = game_;
      quiz_->_panelIntroduction = root_->CreateChild("Introduction panel");
      quiz_->_panelFail = root_->CreateChild("Fail panel");
      quiz_->_panelEnd = root_->CreateChild("End panel");
      SceneObject* answers = root_->CreateChild("Answers");
      quiz_->_toggleGroup = answers->AddComponent<ToggleGroup>();
      for (const char* name : {"A", "B", "C"}) {
        auto* toggle = answers->CreateChild(name)->AddComponent<Toggle>();
        toggle->SetGroup(quiz_->_toggleGroup.get());
        toggles_.push_back(toggle);
      }
      quiz_->_correctAnswer = toggles_[1];
    });
    Load("Quiz");
    ContentGame::_onGameCompleted.Subscribe(&probe_, 1, [this] { ++completions_; });
  }
  void TearDown() override {
    // The event is static and outlives the fixture, while the handler captures `this`; left
    // subscribed, a later completion would write to a destroyed counter.
    ContentGame::_onGameCompleted.Unsubscribe(&probe_, 1);
    WorldTest::TearDown();
  }

  bool Shown(const Ref<SceneObject>& panel) { return panel->active_self(); }
  std::vector<Toggle*> On() { return quiz_->_toggleGroup->ActiveToggles(); }

  ContentGame* game_ = nullptr;
  SceneObject* root_ = nullptr;
  QuizzManager* quiz_ = nullptr;
  std::vector<Toggle*> toggles_;
  Probe probe_;
  int completions_ = 0;
};

TEST_F(QuizzManagerTest, OnlyTheRightAnswerWinsAndAWrongOneCanBeCorrected) {
  EXPECT_FALSE(Shown(quiz_->_panelFail));
  EXPECT_FALSE(Shown(quiz_->_panelEnd));

  quiz_->Validate();  // nothing selected
  EXPECT_TRUE(Shown(quiz_->_panelFail));
  EXPECT_FALSE(game_->IsCompleted());

  quiz_->Init();
  EXPECT_FALSE(Shown(quiz_->_panelFail));
  toggles_[2]->SetIsOn(true);
  quiz_->Validate();
  EXPECT_TRUE(Shown(quiz_->_panelFail));
  EXPECT_FALSE(Shown(quiz_->_panelEnd));
  // A wrong answer stays selected after validation, whereas the right one below leaves the group
  // with nothing on.
  EXPECT_EQ(On(), (std::vector<Toggle*>{toggles_[2]}));
  EXPECT_FALSE(game_->IsCompleted());
  EXPECT_EQ(completions_, 0);

  // Init is not called between these two attempts: the correction is made while the fail panel is
  // still up.
  toggles_[1]->SetIsOn(true);
  quiz_->Validate();
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(Shown(quiz_->_panelEnd));
  EXPECT_TRUE(On().empty());
}

TEST_F(QuizzManagerTest, ShowingTheQuizAgainStartsFromTheIntroductionWithNoAnswer) {
  toggles_[1]->SetIsOn(true);
  quiz_->Validate();
  // Hidden by hand, so that finding it shown at the end proves that reactivation brought it back.
  quiz_->_panelIntroduction->SetActive(false);
  toggles_[0]->SetIsOn(true);
  quiz_->Validate();
  ASSERT_TRUE(Shown(quiz_->_panelFail));

  // Switching the root off and on is what restarts the quiz here; no direct call to Init is made.
  root_->SetActive(false);
  root_->SetActive(true);
  EXPECT_TRUE(Shown(quiz_->_panelIntroduction));
  EXPECT_FALSE(Shown(quiz_->_panelFail));
  EXPECT_FALSE(Shown(quiz_->_panelEnd));
  EXPECT_TRUE(On().empty());
  EXPECT_TRUE(game_->IsCompleted());  // won for good
}

}  // namespace
}  // namespace hv
