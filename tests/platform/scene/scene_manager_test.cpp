/*
 * Checks when scenes appear and disappear, and which one is active meanwhile. The fixture
 * registers three small scenes whose builds record themselves, so a test can tell whether and when
 * a build ran. Synchronous loads finish within the call, whereas asynchronous loads and unloads
 * return an operation that is carried out as the test steps frames. Lookups by component type
 * depend on load order, which is why the tests load scenes in a deliberate sequence.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv {
namespace {

class Marker : public Component {
  HV_KIND(Marker)
};

class SceneManagerTest : public test::WorldTest {
 protected:
  SceneManagerTest() {
    for (const char* name : {"Main", "Game", "Other"}) {
      // The name is captured by value because the build runs long after the loop; it points to a
      // string literal, so it stays valid.
      Register(name, [this, name](Scene& s) {
        builds.push_back(name);
        // Loaded from the moment its build begins.
        loaded_during_build = scenes().IsLoaded(name);
        // The marker sits on a child, so the tests reach it as root_objects()[0]->child(0).
        s.CreateRoot(std::string(name) + " root")->CreateChild("content")->AddComponent<Marker>();
      });
    }
  }
  std::vector<std::string> builds;
  bool loaded_during_build = false;
};

TEST_F(SceneManagerTest, SynchronousAdditiveLoadBuildsWithinTheCall) {
  Scene* main = Load("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(loaded_during_build);
  EXPECT_EQ(scenes().scene_count(), 1);
  EXPECT_EQ(scenes().active_scene(), main);
  Load("Other");
  EXPECT_EQ(scenes().scene_count(), 2);
  EXPECT_EQ(scenes().active_scene(), main) << "an additive load keeps the active scene";
  EXPECT_EQ(scenes().GetSceneByName("Other")->root_objects().size(), 1u);
  // An unregistered name gives null and a log entry that mentions it.
  EXPECT_EQ(Load("Missing"), nullptr);
  EXPECT_TRUE(log().Contains("Missing"));
}

TEST_F(SceneManagerTest, AsyncLoadCompletesAfterItsLoadTimeAndBuildsInThatFrame) {
  Load("Main");
  scenes().SetLoadTime("Game", 0.1);
  // With frames of 0.05 s, the 0.1 s load time is reached on the second step: 0.05 after the
  // first, 0.10 after the second.
  engine().clock().SetFrameDelta(0.05);
  auto op = scenes().LoadSceneAsync("Game");
  EXPECT_FALSE(op->IsDone());
  EXPECT_FALSE(scenes().IsLoaded("Game"));
  Step();
  EXPECT_FALSE(op->IsDone());
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(scenes().IsLoaded("Game"));
  EXPECT_EQ(op->scene(), scenes().GetSceneByName("Game"));
}

TEST_F(SceneManagerTest, AsyncLoadWithoutLoadTimeCompletesNextFrame) {
  auto op = scenes().LoadSceneAsync("Game");
  Step();
  EXPECT_TRUE(op->IsDone());
}

TEST_F(SceneManagerTest, ACancelledLoadEndsFailedAndBringsNoScene) {
  scenes().SetLoadTime("Game", 0.05);
  auto cancelled = scenes().LoadSceneAsync("Game");
  auto kept = scenes().LoadSceneAsync("Other");
  EXPECT_TRUE(scenes().CancelLoad(*cancelled));
  EXPECT_TRUE(cancelled->IsDone());
  EXPECT_TRUE(cancelled->failed());
  EXPECT_FALSE(scenes().CancelLoad(*cancelled)) << "called off once";
  // Runs frames on, so that a cancelled load still waiting in the queue would get its chance to
  // build.
  Step(5);
  EXPECT_FALSE(scenes().IsLoaded("Game"));
  EXPECT_TRUE(scenes().IsLoaded("Other"));
  EXPECT_FALSE(scenes().CancelLoad(*kept)) << "a load carried out stays";
  // Game's build function never ran, so cancelling prevented the build and did not merely remove
  // its result.
  EXPECT_EQ(builds, (std::vector<std::string>{"Other"}));

  // Called off from inside its own build: the scene is taken out again at once.
  std::shared_ptr<SceneLoadOperation> building;
  // Captures by reference because the operation does not exist yet: building is assigned below,
  // and the build first runs in the Step after that.
  Register("Cancelling", [&](Scene& s) {
    s.CreateRoot("root")->AddComponent<Marker>();
    EXPECT_TRUE(scenes().CancelLoad(*building));
  });
  building = scenes().LoadSceneAsync("Cancelling");
  Step();
  EXPECT_TRUE(building->IsDone());
  EXPECT_TRUE(building->failed());
  EXPECT_EQ(building->scene(), nullptr);
  EXPECT_FALSE(scenes().IsLoaded("Cancelling"));
  // The marker made by the cancelled build must not be found either, which leaves the one in
  // Other.
  EXPECT_EQ(scenes().FindFirstActive<Marker>(),
            scenes().GetSceneByName("Other")->root_objects()[0]->child(0)->GetComponent<Marker>());
}

TEST_F(SceneManagerTest, UnloadIsCarriedOutAtTheStartOfTheNextFrame) {
  Load("Main");
  Load("Game");
  // Main was loaded first, so this is its marker and not Game's.
  Ref<Marker> marker(scenes().FindFirstActive<Marker>());
  auto op = scenes().UnloadSceneAsync("Game");
  ASSERT_NE(op, nullptr);
  // The request alone changes nothing; the scene can still be used until the next frame starts.
  EXPECT_TRUE(scenes().IsLoaded("Game"));
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(scenes().IsLoaded("Game"));
  EXPECT_EQ(scenes().scene_count(), 1);
  // With nothing loaded under that name there is no operation to return, so callers must check for
  // null.
  EXPECT_EQ(scenes().UnloadSceneAsync("Game"), nullptr);
  EXPECT_TRUE(marker.Live()) << "Main's marker stays";
}

TEST_F(SceneManagerTest, FirstActiveInstanceSkipsHiddenObjectsAndFollowsLoadOrder) {
  Scene* main = Load("Main");
  Scene* other = Load("Other");
  Marker* in_main = main->root_objects()[0]->child(0)->GetComponent<Marker>();
  Marker* in_other = other->root_objects()[0]->child(0)->GetComponent<Marker>();
  EXPECT_EQ(scenes().FindFirstActive<Marker>(), in_main);
  // Hiding the object and disabling the component each take a marker out of the search, and both
  // ways are tried here.
  in_main->scene_object().SetActive(false);
  EXPECT_EQ(scenes().FindFirstActive<Marker>(), in_other);
  in_other->SetEnabled(false);
  EXPECT_EQ(scenes().FindFirstActive<Marker>(), nullptr);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveAReplacingLoad) {
  Scene* main = Load("Main");
  Load("Other");
  SceneObject* keeper = main->root_objects()[0];
  // Marked before the replacing load, which would otherwise destroy it along with its scene.
  keeper->MarkPersistent();
  Ref<SceneObject> keeper_ref(keeper);
  Ref<SceneObject> gone(scenes().GetSceneByName("Other")->root_objects()[0]);
  Scene* game = scenes().LoadScene("Game", SceneManager::LoadMode::kReplace);
  // Main no longer counts as loaded, although its former root object lives on.
  EXPECT_EQ(scenes().scene_count(), 1);
  EXPECT_EQ(scenes().active_scene(), game);
  EXPECT_TRUE(keeper_ref.Live());
  EXPECT_TRUE(keeper->active_in_hierarchy());
  EXPECT_FALSE(gone.Live());
}

TEST_F(SceneManagerTest, ActiveSceneMustBeLoaded) {
  Scene* main = Load("Main");
  Scene* other = Load("Other");
  EXPECT_TRUE(scenes().SetActiveScene(other));
  EXPECT_EQ(scenes().active_scene(), other);
  scenes().UnloadSceneAsync("Other");
  Step();
  // When the active scene is unloaded, the one that is still loaded takes over, so there is an
  // active scene again.
  EXPECT_EQ(scenes().active_scene(), main);
  EXPECT_FALSE(scenes().SetActiveScene(nullptr));
  scenes().UnloadUnusedAssets();
  EXPECT_EQ(scenes().unused_asset_releases(), 1);
}

}  // namespace
}  // namespace hv
