#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/persistent_scene_object.h"
#include "app/scene_initializer.h"
#include "content/scene_loader.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/audio_listener.h"
#include "platform/toolkit/input_event_system.h"
#include "support/world_test.h"

namespace hv {
namespace {

// A content scene: SceneInitializer on its root, everything visible under the first child.
SceneBuilder ContentScene(std::vector<std::string>* builds = nullptr) {
  // Keeps just the pointer, so the caller's vector must outlive the loads; the scene's name is
  // noted when it is built, not when it is registered.
  return [builds](Scene& s) {
    if (builds) builds->push_back(s.name());
    SceneObject* root = s.CreateRoot(s.name() + " root");
    root->AddComponent<SceneInitializer>();
    root->CreateChild("Display");
  };
}

class AppStartTest : public test::WorldTest {};

TEST_F(AppStartTest, SceneAloneSuppliesInputAndAudioAndStaysVisible) {
  Register("Quiz", ContentScene());
  Scene* quiz = Load("Quiz");
  // The builder makes a single root, so index 0 is the object with the initializer.
  SceneObject* root = quiz->root_objects()[0];
  EXPECT_NE(root->GetComponent<InputEventSystem>(), nullptr);
  EXPECT_NE(root->GetComponent<AudioListener>(), nullptr);
  EXPECT_TRUE(root->child(0)->active_self());
}

// The same builder as in the test above; the difference is that Main is already loaded when Quiz
// arrives.
TEST_F(AppStartTest, SceneBesideMainGetsNeitherAndStartsHidden) {
  Register("Main", ContentScene());
  Register("Quiz", ContentScene());
  Load("Main");
  Scene* quiz = Load("Quiz");
  SceneObject* root = quiz->root_objects()[0];
  EXPECT_EQ(root->GetComponent<InputEventSystem>(), nullptr);
  EXPECT_EQ(root->GetComponent<AudioListener>(), nullptr);
  EXPECT_FALSE(root->child(0)->active_self());
}

// Two loaders exist from the start, so destroying the first leaves one for a new search to find.
// No frame passes between Destroy and the lookup, so a destroyed instance must stop counting at
// once.
TEST_F(AppStartTest, SingletonIsSearchedAgainAfterItsInstanceIsDestroyed) {
  SceneObject* first = nullptr;
  SceneObject* second = nullptr;
  Register("Main", [&](Scene& s) {
    first = s.CreateRoot("First");
    first->AddComponent<SceneLoader>();
    second = s.CreateRoot("Second");
    second->AddComponent<SceneLoader>();
  });
  Load("Main");
  SceneLoader* a = SceneLoader::Instance();
  EXPECT_EQ(a, first->GetComponent<SceneLoader>());
  // A second call must give the same instance while that one lives.
  EXPECT_EQ(SceneLoader::Instance(), a);
  first->Destroy();
  EXPECT_EQ(SceneLoader::Instance(), second->GetComponent<SceneLoader>());
  second->Destroy();
  EXPECT_EQ(SceneLoader::Instance(), nullptr);
}

TEST_F(AppStartTest, FirstFrameLoadsTheResidentScenesInOrderAndShowsTheHeader) {
  std::vector<std::string> builds;
  SceneObject* map = nullptr;
  Register("Main", [&](Scene& s) {
    SceneObject* root = s.CreateRoot("Main root");
    root->AddComponent<SceneLoader>();
    map = root->CreateChild("Map");
    root->AddComponent<AppManager>()->_map = map;
  });
  // Registering builds nothing; the order checked below comes from the loads that the first frame
  // makes.
  for (const char* name :
       {"Header", "InterestPoint", "360", "Document", "Introduction", "Settings"}) {
    Register(name, ContentScene(&builds));
  }
  Load("Main");
  // Loading Main alone must not bring in the resident scenes; they wait for the Step.
  EXPECT_TRUE(builds.empty());
  Step();
  EXPECT_EQ(builds, (std::vector<std::string>{"Header", "InterestPoint", "360", "Document",
                                              "Introduction", "Settings"}));
  // Reads the first child of the scene's first root, the Display object that ContentScene creates.
  auto display = [&](const char* name) {
    return scenes().GetSceneByName(name)->root_objects()[0]->child(0)->active_self();
  };
  EXPECT_TRUE(display("Header"));
  EXPECT_FALSE(display("Settings"));

  Scene* header = scenes().GetSceneByName("Header");
  // Main is made inactive first, so that the checks can tell the two calls apart: HideMap leaves
  // the active scene as it is, while OpenMap has to switch back to Main.
  scenes().SetActiveScene(header);
  AppManager::Instance()->HideMap();
  EXPECT_FALSE(map->active_self());
  EXPECT_EQ(scenes().active_scene(), header);
  AppManager::Instance()->OpenMap();
  EXPECT_TRUE(map->active_self());
  EXPECT_EQ(scenes().active_scene()->name(), "Main");
}

TEST_F(AppStartTest, PersistentObjectSurvivesSceneReplacement) {
  Register("Main", [](Scene& s) { s.CreateRoot("Keeper")->AddComponent<PersistentSceneObject>(); });
  Register("Other", [](Scene& s) { s.CreateRoot("Other root"); });
  Load("Main");
  // Held by Ref, not by raw pointer, so that Live can be asked after the replacement even if the
  // object was destroyed.
  Ref<SceneObject> keeper(scenes().GetSceneByName("Main")->root_objects()[0]);
  scenes().LoadScene("Other", SceneManager::LoadMode::kReplace);
  EXPECT_TRUE(keeper.Live());
  // Shows that Main really went, so the keeper did not survive merely because its scene stayed.
  EXPECT_FALSE(scenes().IsLoaded("Main"));
}

}  // namespace
}  // namespace hv
