/*
 * Checks the order in which the engine calls component hooks as scenes load, frames run, and
 * objects are shown, hidden or destroyed. A Recorder writes each hook it gets into a shared trace
 * as "tag:hook", and the tests compare the trace with the expected sequence, often clearing it
 * between phases. Two further tests stand apart from this: one for the text form of an object, one
 * for how positions combine from parent to child.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv {
namespace {

using Trace = std::vector<std::string>;

// Each override only notes its own call, so the trace shows the engine's order and nothing that
// the component does itself.
class Recorder : public Component {
  HV_KIND(Recorder)

 public:
  Recorder(Trace* trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}

 protected:
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("activate"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) { trace_->push_back(tag_ + ":" + what); }
  Trace* trace_;
  std::string tag_;
};

class LifecycleTest : public test::WorldTest {
 protected:
  Trace trace;
};

TEST_F(LifecycleTest, SceneBuildVisitsDepthFirstCreatingThenActivatingEachComponent) {
  Register("S", [&](Scene& s) {
    SceneObject* a = s.CreateRoot("A");
    a->AddComponent<Recorder>(&trace, "a1");
    a->AddComponent<Recorder>(&trace, "a2");
    a->CreateChild("B")->AddComponent<Recorder>(&trace, "b");
    s.CreateRoot("C")->AddComponent<Recorder>(&trace, "c");
    // Nothing runs while the scene is being built.
    EXPECT_TRUE(trace.empty());
  });
  Load("S");
  // Create and activate come as a pair for each component. When a1 is activated, a2 has not been
  // created yet, so OnActivate cannot count on later siblings or children being ready.
  EXPECT_EQ(trace, (Trace{"a1:create", "a1:activate", "a2:create", "a2:activate", "b:create",
                          "b:activate", "c:create", "c:activate"}));
  trace.clear();
  Step();
  // A frame runs in phases over all components: each first-frame call, then each frame call, then
  // each late call. By the time of a late hook, the frame hooks of the others have run.
  EXPECT_EQ(trace, (Trace{"a1:first", "a2:first", "b:first", "c:first", "a1:frame", "a2:frame",
                          "b:frame", "c:frame", "a1:late", "a2:late", "b:late", "c:late"}));
}

TEST_F(LifecycleTest, ObjectStartingInactiveIsCreatedWhenFirstShown) {
  SceneObject* hidden = nullptr;
  Register("S", [&](Scene& s) {
    hidden = s.CreateRoot("Hidden", /*active=*/false);
    // The child is not hidden itself; its inactive parent alone holds back its creation.
    hidden->CreateChild("Inner")->AddComponent<Recorder>(&trace, "inner");
  });
  Load("S");
  Step();
  EXPECT_TRUE(trace.empty());

  hidden->SetActive(true);
  EXPECT_EQ(trace, (Trace{"inner:create", "inner:activate"}));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (Trace{"inner:first", "inner:frame", "inner:late"}));

  trace.clear();
  hidden->SetActive(false);
  // This step adds nothing to the trace, as a hidden component gets no frame calls.
  Step();
  hidden->SetActive(true);
  Step();
  // Creation and the first frame happen once; activation recurs.
  EXPECT_EQ(trace, (Trace{"inner:deactivate", "inner:activate", "inner:frame", "inner:late"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotActivated) {
  Recorder* r = nullptr;
  Register("S", [&](Scene& s) {
    r = s.CreateRoot("A")->AddComponent<Recorder>(&trace, "r");
    // Switched off while the scene is being built, before activation could happen. Creation still
    // follows on load, since the object itself is active.
    r->SetEnabled(false);
  });
  Load("S");
  Step();
  EXPECT_EQ(trace, (Trace{"r:create"}));
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(trace, (Trace{"r:create", "r:activate", "r:first", "r:frame", "r:late"}));
}

TEST_F(LifecycleTest, ComponentActivatedDuringAFrameJoinsTheTicksNextFrame) {
  SceneObject* root = nullptr;
  Register("S", [&](Scene& s) { root = s.CreateRoot("A"); });
  Load("S");
  Step();
  // On a live object, creation and activation run inside AddComponent; only the first frame waits
  // for the next step.
  root->AddComponent<Recorder>(&trace, "late_comer");
  EXPECT_EQ(trace, (Trace{"late_comer:create", "late_comer:activate"}));
  Step();
  // The two calls from before, then first, frame and late.
  EXPECT_EQ(trace.size(), 5u);
  EXPECT_EQ(trace[2], "late_comer:first");
}

TEST_F(LifecycleTest, DestroyDeactivatesThenDestroysAndFreesAtTheFrameEnd) {
  SceneObject* a = nullptr;
  Register("S", [&](Scene& s) {
    a = s.CreateRoot("A");
    a->AddComponent<Recorder>(&trace, "a");
    a->CreateChild("B")->AddComponent<Recorder>(&trace, "b");
  });
  Load("S");
  Step();
  trace.clear();
  // Taken before Destroy, to show that references to the object and to a child's component both
  // read as dead right after the call, before any further step.
  Ref<SceneObject> ref(a);
  Ref<Recorder> child_component(a->child(0)->GetComponent<Recorder>());
  a->Destroy();
  // The whole tree is deactivated before any part is destroyed, so no OnDestroy runs while another
  // component of the tree is still active.
  EXPECT_EQ(trace, (Trace{"a:deactivate", "b:deactivate", "a:destroy", "b:destroy"}));
  EXPECT_FALSE(ref.Live());
  EXPECT_FALSE(child_component.Live());
  Step();
  EXPECT_EQ(trace.size(), 4u) << "a destroyed object never ticks again";
  EXPECT_TRUE(scenes().GetSceneByName("S")->root_objects().empty());
  EXPECT_EQ(engine().active_component_count(), 0u);
}

TEST_F(LifecycleTest, HookThatHidesItsOwnObjectStopsTheRestOfTheActivation) {
  struct Hider : Component {
    HV_KIND(Hider)
   protected:
    // Runs in the middle of the object's own activation. The components after it and the children
    // must then get no hook, not even create, which is why the trace stays empty.
    void OnActivate() override { scene_object().SetActive(false); }
  };
  SceneObject* a = nullptr;
  Register("S", [&](Scene& s) {
    a = s.CreateRoot("A");
    a->AddComponent<Hider>();
    a->AddComponent<Recorder>(&trace, "after");
    a->CreateChild("Child")->AddComponent<Recorder>(&trace, "child");
  });
  Load("S");
  EXPECT_FALSE(a->active_in_hierarchy());
  EXPECT_TRUE(trace.empty());
}

TEST(ObjectTest, TextFormIsNameAndKind) {
  struct Intro : Component {
    // The kind differs from the struct's name on purpose, so the test shows that the text uses the
    // kind given here.
    HV_KIND(ContentIntroduction)
  };
  Intro intro;
  intro.SetName("Intro 3");
  EXPECT_EQ(intro.ToString(), "Intro 3 (ContentIntroduction)");
}

TEST(TransformTest, WorldValuesComposeDownTheTree) {
  Engine engine;
  engine.scenes().Register("S", [](Scene&) {});
  Scene* s = engine.scenes().LoadScene("S");
  SceneObject* parent = s->CreateRoot("P");
  SceneObject* child = parent->CreateChild("C");
  parent->transform().SetLocalPosition({1, 0, 0});
  // A quarter turn about the up axis carries +z to +x. The child's local (0, 0, 2) becomes (2, 0,
  // 0), and the parent's (1, 0, 0) makes it x = 3, z = 0.
  parent->transform().SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Up()));
  child->transform().SetLocalPosition({0, 0, 2});
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 3, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // Takes a world position, so it must be turned into a local one under the moved and rotated
  // parent. Reading it back goes the other way and must give the same point.
  child->transform().SetPosition({1, 5, 0});
  Vector3 back = child->transform().position();
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 5, 1e-5);
  EXPECT_NEAR(back.z, 0, 1e-5);
}

}  // namespace
}  // namespace hv
