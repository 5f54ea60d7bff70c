#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/world_test.h"

namespace hv {
namespace {

// A world with one scene whose objects each test adds.
class PhysicsWorldTest : public test::WorldTest {
 protected:
  // Member initializers run before this body, so the physics world exists when the scene loads,
  // and root_ is set by the load without being overwritten afterwards.
  PhysicsWorldTest() {
    Register("Physics", [this](Scene& s) { root_ = s.CreateRoot("Physics"); });
    Load("Physics");
  }
  void TearDown() override {
    world_owner_.reset();
    WorldTest::TearDown();
  }

  // Adds a cube with the collider's default size, one unit along each side, so its near face lies
  // half a unit in front of its centre.
  SceneObject* Box(const std::string& name, Vector3 position, std::string layer = "Default") {
    SceneObject* o = root_->CreateChild(name);
    o->SetLayer(std::move(layer));
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>();
    return o;
  }

  // Casts from the origin along +z and names the first object hit. An empty layer list means every
  // layer.
  std::string HitName(const std::vector<std::string>& layers) {
    auto hit = world_.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, layers);
    return hit ? hit->object->name() : "none";
  }

  // Goes before the engine, as its frame services must.
  std::unique_ptr<PhysicsWorld> world_owner_ =
      std::make_unique<PhysicsWorld>(engine(), std::make_unique<BulletPhysicsEngine>());
  PhysicsWorld& world_ = *world_owner_;
  SceneObject* root_ = nullptr;
};

// The wall stands in front of both cards but on another layer, so it blocks the ray only when its
// layer is asked for. The object at x = 4 is closer than either card, yet the ray passes it by.
TEST_F(PhysicsWorldTest, RayHitsTheNearestColliderOnItsLayersOnly) {
  Box("Wall", {0, 0, 5}, "Other");
  Box("Card far", {0, 0, 30}, "MemoryCard");
  Box("Card near", {0, 0, 10}, "MemoryCard");
  Box("Aside", {4, 0, 8}, "MemoryCard");

  EXPECT_EQ(HitName({"MemoryCard"}), "Card near");
  EXPECT_EQ(HitName({}), "Wall");
  EXPECT_EQ(HitName({"Other", "MemoryCard"}), "Wall");
  EXPECT_EQ(HitName({"Blasons"}), "none");

  auto hit = world_.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, {"MemoryCard"});
  ASSERT_TRUE(hit);
  // The centre is at 10 and half the cube is 0.5, so the ray meets the near face at 9.5.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
  EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
}

TEST_F(PhysicsWorldTest, RayReachesAnyDistanceAndFollowsMovedAndHiddenObjects) {
  SceneObject* card = Box("Card", {0, 0, 50000}, "MemoryCard");
  EXPECT_EQ(HitName({"MemoryCard"}), "Card");

  // No frame runs between the move and the next ray, so the query has to take the new position by
  // itself. The same goes for hiding and showing the card below.
  card->transform().SetPosition({3, 0, 10});
  EXPECT_EQ(HitName({"MemoryCard"}), "none");
  EXPECT_TRUE(world_.Raycast(Ray{{3, 0, 0}, {0, 0, 1}}, {"MemoryCard"}));

  card->transform().SetPosition({0, 0, 10});
  card->SetActive(false);
  EXPECT_EQ(HitName({"MemoryCard"}), "none");
  card->SetActive(true);
  EXPECT_EQ(HitName({"MemoryCard"}), "Card");
}

TEST_F(PhysicsWorldTest, ShapesTakeTheirCentreAndTheirObjectsScale) {
  SceneObject* ball = root_->CreateChild("Ball");
  ball->transform().SetPosition({0, 0, 10});
  ball->transform().SetLocalScale({2, 2, 2});
  ball->AddComponent<SphereCollider>()->SetRadius(1);
  auto hit = world_.Raycast(Ray{{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  // A radius of 1 at scale 2 gives 2, so the surface is at 10 - 2 = 8.
  EXPECT_NEAR(hit->distance, 8, 1e-3f);

  SceneObject* pole = root_->CreateChild("Pole");
  pole->transform().SetPosition({5, 0, 0});
  auto* capsule = pole->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  // The height includes both round caps, so the capsule reaches 2 above and 2 below its centre
  // whatever its radius.
  capsule->SetHeight(4);
  capsule->SetCenter({0, 10, 0});
  // Straight down onto the pole: its top cap is at 10 + 2.
  hit = world_.Raycast(Ray{{5, 100, 0}, {0, -1, 0}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, pole);
  EXPECT_NEAR(hit->point.y, 12, 1e-3f);
}

TEST_F(PhysicsWorldTest, BodiesFallUnderTheWorldsGravityAtTheScaledTime) {
  SceneObject* ball = root_->CreateChild("Ball");
  ball->AddComponent<SphereCollider>();
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetAngularDrag(0);
  EXPECT_FLOAT_EQ(world_.gravity().y, -9.81f);

  Step(60);  // one second
  EXPECT_EQ(world_.step_count(), 60u);
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.01f);
  // The tolerance leaves room for stepping error: adding gravity to the velocity before each move
  // would give about 4.99 after 60 steps, against the exact 4.905.
  EXPECT_NEAR(ball->transform().position().y, -0.5f * 9.81f, 0.1f);

  // At time scale zero no motion may happen at all, so the position is compared exactly.
  engine().clock().SetTimeScale(0);
  const Vector3 held = ball->transform().position();
  Step(30);
  EXPECT_EQ(ball->transform().position(), held);
  engine().clock().SetTimeScale(1);

  world_.SetGravity({2, 0, 0});
  // Without this the fall speed of about -9.81 would carry on, since the new gravity has no y part
  // to cancel it.
  body->SetVelocity({});
  Step(60);
  EXPECT_NEAR(body->velocity().x, 2, 0.01f);
  EXPECT_NEAR(body->velocity().y, 0, 1e-4f);

  // A slow frame runs the steps it holds, up to the cap.
  const auto before = world_.step_count();
  // A twentieth of a second holds three steps of one sixtieth.
  StepWithDelta(1.0 / 20);
  EXPECT_EQ(world_.step_count() - before, 3u);
  // A whole second would hold 60 steps, but one frame stops at the cap. The count still includes
  // the three steps from the frame before.
  StepWithDelta(1.0);
  EXPECT_EQ(world_.step_count() - before, 3u + PhysicsWorld::kMaxStepsPerFrame);
}

TEST_F(PhysicsWorldTest, AnImpulseChangesMomentumAtOnce) {
  world_.SetGravity({});
  SceneObject* block = root_->CreateChild("Block");
  block->AddComponent<BoxCollider>();
  auto* body = block->AddComponent<Rigidbody>();
  body->SetMass(2);
  body->AddImpulse({4, -2, 0});
  EXPECT_NEAR(body->velocity().x, 2, 1e-5f);
  EXPECT_NEAR(body->velocity().y, -1, 1e-5f);
  body->SetVelocity({});
  body->SetAngularVelocity({0, 1, 0});
  EXPECT_NEAR(body->angular_velocity().y, 1, 1e-5f);
  EXPECT_EQ(body->velocity(), Vector3());

  // Placed by hand, the body goes on from there with its motion.
  block->transform().SetPosition({10, 0, 0});
  body->SetVelocity({1, 0, 0});
  Step(60);
  EXPECT_NEAR(block->transform().position().x, 11, 0.01f);
  // The gravity set before the first body came still holds.
  EXPECT_NEAR(block->transform().position().y, 0, 1e-4f);
}

// A bell of 1 kg hanging from a pivot at the origin by a hinge about z, with a trigger to its
// right where its mouth passes when it swings out.
class SwingTest : public PhysicsWorldTest {
 protected:
  // The base constructor has already loaded the scene, so root_ can be used here.
  SwingTest() {
    bell_ = root_->CreateChild("Bell");
    bell_->transform().SetPosition({0, -1, 0});
    bell_->AddComponent<SphereCollider>()->SetRadius(0.3f);
    body_ = bell_->AddComponent<Rigidbody>();
    auto* hinge = bell_->AddComponent<HingeJoint>();
    // The anchor is in the bell's own frame: one above a centre at y = -1 puts the pivot at the
    // origin and the swing radius at 1.
    hinge->SetAnchor({0, 1, 0});
    hinge->SetAxis({0, 0, 1});

    // With the size set below, the trigger spans x from 1.0 to 1.4. The resting bell reaches only
    // x = 0.3, but at 45 degrees its centre is at x = 0.71, less than its radius of 0.3 from the
    // trigger's side.
    SceneObject* strike = Box("Strike", {1.2f, -0.7f, 0});
    strike->GetComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 1});
    trigger_ = strike->GetComponent<BoxCollider>();
    trigger_->SetIsTrigger(true);
    trigger_->OnTriggerEnter.Subscribe(strike, 1, [this](Collider* c) {
      entries_.push_back(c ? c->scene_object().name() : "none");
    });
  }

  SceneObject* bell_ = nullptr;
  Rigidbody* body_ = nullptr;
  BoxCollider* trigger_ = nullptr;
  std::vector<std::string> entries_;
};

TEST_F(SwingTest, AHangingBellStaysOutOfItsTriggerUntilPushed) {
  Step(120);
  EXPECT_TRUE(entries_.empty());
  EXPECT_NEAR(bell_->transform().position().x, 0, 1e-3f);
  EXPECT_NEAR(bell_->transform().position().y, -1, 1e-2f);
}

TEST_F(SwingTest, ASwungBellStaysOnItsCircleAndEntersItsTriggerOncePerPass) {
  // At 1 kg this is about 5 units per second, enough to rise roughly 25 / 19.62 = 1.27, which is
  // above the pivot. The bell therefore passes its farthest point, close to x = 1.
  body_->AddImpulse({5, 0, 0});
  float farthest = 0;
  for (int i = 0; i < 120; ++i) {
    Step();
    const Vector3 p = bell_->transform().position();
    // The hinge has to keep the centre one unit from the pivot in every frame, not just at the
    // end.
    EXPECT_NEAR(p.Magnitude(), 1, 0.02f) << "frame " << i;
    EXPECT_NEAR(p.z, 0, 1e-4f);
    farthest = std::max(farthest, p.x);
  }
  EXPECT_GT(farthest, 0.9f);
  ASSERT_FALSE(entries_.empty());
  EXPECT_EQ(entries_.front(), "Bell");
  // Two seconds of a swing of about a second and a half: at most two passes on the right.
  EXPECT_LE(entries_.size(), 2u);
}

TEST_F(SwingTest, TheSameFramesGiveTheSameMotionBitForBit) {
  // Resets position, rotation and both velocities before pushing, because anything left from the
  // earlier run would change the path.
  auto run = [this] {
    bell_->transform().SetPosition({0, -1, 0});
    bell_->transform().SetRotation(Quaternion::Identity());
    body_->SetVelocity({});
    body_->SetAngularVelocity({});
    body_->AddImpulse({3, 0, 0});
    std::vector<float> xs;
    for (int i = 0; i < 90; ++i) {
      Step();
      xs.push_back(bell_->transform().position().x);
    }
    return xs;
  };
  // Rebuilt from scratch between the runs, as a scene loaded again would be.
  std::vector<float> first = run();
  bell_->SetActive(false);
  bell_->SetActive(true);
  // The floats are compared exactly, so even a difference in the last bit of one frame fails the
  // test.
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace hv
