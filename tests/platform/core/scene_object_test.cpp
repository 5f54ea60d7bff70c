/*
 * Checks that moving an object in the scene tree updates parent links, the root list and activity
 * together, and that a move which would form a cycle changes nothing. The fixture builds the tree
 * while loading a scene, and a counting component on the deepest object shows whether activity
 * changes reach the whole subtree.
 */
#include "platform/core/scene_object.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "support/world_test.h"

namespace hv {
namespace {

// Counts its callbacks, so a test can tell a missing change from a repeated one.
class Probe : public Component {
  HV_KIND(Probe)

 public:
  int activations = 0;
  int deactivations = 0;

 protected:
  void OnActivate() override { ++activations; }
  void OnDeactivate() override { ++deactivations; }
};

// Two trees in one scene: A > B > C, and D (inactive) as another root.
class SceneObjectTest : public test::WorldTest {
 protected:
  SceneObjectTest() {
    // The builder fills the fixture's pointers, so they are usable only after Load.
    Register("S", [this](Scene& s) {
      a = s.CreateRoot("A");
      b = a->CreateChild("B");
      c = b->CreateChild("C");
      probe = c->AddComponent<Probe>();
      d = s.CreateRoot("D", false);
    });
    scene = Load("S");
  }
  Scene* scene = nullptr;
  SceneObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  Probe* probe = nullptr;
};

TEST_F(SceneObjectTest, ReparentingMovesTheSubtreeAndFollowsTheNewParentsActivity) {
  b->SetParent(d);
  EXPECT_EQ(b->parent(), d);
  EXPECT_EQ(a->child_count(), 0u);
  EXPECT_EQ(d->child(0), b);
  EXPECT_EQ(c->parent(), b) << "the subtree moves whole";
  EXPECT_FALSE(c->active_in_hierarchy()) << "D is inactive";
  EXPECT_EQ(probe->deactivations, 1);

  b->SetParent(nullptr);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(scene->root_objects().back(), b) << "a root, last of the scene";
  EXPECT_TRUE(c->active_in_hierarchy());
  // One activation came from loading, the second from leaving the inactive parent.
  EXPECT_EQ(probe->activations, 2);
}

TEST_F(SceneObjectTest, ReparentingUnderItselfOrItsOwnSubtreeIsRefused) {
  for (SceneObject* inside : {a, b, c}) {
    SCOPED_TRACE(inside->name());
    // Clearing per pass ensures the warning found below belongs to this attempt.
    log().Clear();
    a->SetParent(inside);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(scene->root_objects().front(), a) << "A stays a root of its scene";
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(c->parent(), b);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "SetParent: A cannot go under " + inside->name() +
                                                      ": that would put it inside itself"));
  }
  // The same refusal for an object that is not a root: it must keep its old parent.
  b->SetParent(c);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(a->FindDescendant("C"), c) << "the subtree is still in the scene";
  EXPECT_TRUE(c->active_in_hierarchy());
  // Still the single activation from loading, so the refused moves did not switch the subtree off
  // and on.
  EXPECT_EQ(probe->activations, 1);
  EXPECT_EQ(probe->deactivations, 0);
}

}  // namespace
}  // namespace hv
