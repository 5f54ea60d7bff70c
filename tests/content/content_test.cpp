#include "content/content.h"

#include <gtest/gtest.h>

#include "app/scene_initializer.h"
#include "content/content_game.h"
#include "content/content_introduction.h"
#include "content/scene_loader.h"
#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv {
namespace {

class ContentTest : public test::WorldTest {
 protected:
  ContentTest() {
    Register("Main", [](Scene& s) { s.CreateRoot("Loader")->AddComponent<SceneLoader>(); });
    Register("Introduction", [](Scene& s) {
      SceneObject* root = s.CreateRoot("Intro root");
      root->AddComponent<SceneInitializer>();
      root->CreateChild("Display");
    });
    Load("Main");
    Load("Introduction");
    // Serves as the owner of event subscriptions. It is a game asset itself, so ActivateAll
    // activates it along with the others.
    owner = engine().assets().Create<ContentGame>("owner probe");
  }
  ContentGame* owner = nullptr;
};

TEST_F(ContentTest, EveryWriteOfIsCompletedRaisesTheEventAndResetRaisesNothing) {
  auto* game = engine().assets().Create<ContentGame>("Game 1");
  int raised = 0;
  // The event is static and shared by all games, so it also counts the writes of the probe.
  ContentGame::_onGameCompleted.Subscribe(owner, 1, [&] { ++raised; });
  engine().assets().ActivateAll();  // activation writes false through the property
  EXPECT_EQ(raised, 2);             // the probe and the game
  game->SetIsCompleted(true);
  game->SetIsCompleted(true);
  game->SetIsCompleted(false);
  // Three more writes on top of 2, including one that repeats the current value: the event follows
  // writes, not changes.
  EXPECT_EQ(raised, 5);
  game->SetIsCompleted(true);
  game->_visited = true;
  game->ResetContent();
  // The sixth comes from the write before the reset; the reset clears both fields without adding a
  // seventh.
  EXPECT_EQ(raised, 6);
  EXPECT_FALSE(game->IsCompleted());
  EXPECT_FALSE(game->_visited);
  // The callback refers to a local counter, so it has to be removed from the static event before
  // the test ends.
  ContentGame::_onGameCompleted.Unsubscribe(owner, 1);
}

TEST_F(ContentTest, OpenThenExitLeavesItVisitedAndLoadedAndLogsTheAssetName) {
  auto* intro = engine().assets().Create<ContentIntroduction>("Intro 3");
  intro->_sceneName = "Introduction";
  engine().assets().ActivateAll();
  EXPECT_EQ(intro->_type, Content::Type::Introduction);
  intro->Open();
  EXPECT_TRUE(intro->_visited);
  EXPECT_EQ(intro->_currentState, Content::State::RUNNING);
  EXPECT_EQ(scenes().active_scene()->name(), "Introduction");
  intro->Exit();
  EXPECT_TRUE(intro->_visited);
  // Leaving steps back from running to loaded, as the scene is not unloaded.
  EXPECT_EQ(intro->_currentState, Content::State::LOADED);
  EXPECT_TRUE(log().Contains("Exit: Intro 3"));
}

TEST_F(ContentTest, WithoutASceneLoaderEachOperationIsLoggedAndSkipped) {
  auto* intro = engine().assets().Create<ContentIntroduction>("Intro 3");
  intro->_sceneName = "Introduction";
  engine().assets().ActivateAll();
  // Removes the object that carries the loader while its scene stays loaded, so the lookup has
  // scenes to search but finds no loader.
  scenes().GetSceneByName("Main")->root_objects()[0]->Destroy();
  // Clears earlier lines so that the errors below can only come from the four calls.
  log().Clear();
  intro->Load();
  intro->Open();
  intro->Exit();
  intro->Unload();
  EXPECT_TRUE(intro->_visited) << "opening still marks it visited";
  // Skipped operations must not move the state, even though opening already set the visited mark.
  EXPECT_EQ(intro->_currentState, Content::State::NOT_LOADED);
  for (const char* operation :
       {"Load of Intro 3", "Opening Intro 3", "Exit of Intro 3", "Unload of Intro 3"}) {
    EXPECT_TRUE(log().Contains(
        LogLevel::Error,
        std::string(operation) + ": no active SceneLoader in the loaded scenes, skipped"))
        << operation;
  }
}

TEST_F(ContentTest, ActivationClearsTheRunTimeState) {
  auto* intro = engine().assets().Create<ContentIntroduction>("Intro");
  // Values as an earlier run might leave them; activation has to put both back to their starting
  // state.
  intro->_visited = true;
  intro->_currentState = Content::State::RUNNING;
  intro->Activate();
  EXPECT_FALSE(intro->_visited);
  EXPECT_EQ(intro->_currentState, Content::State::NOT_LOADED);
}

}  // namespace
}  // namespace hv
