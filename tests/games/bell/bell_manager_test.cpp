#include "games/bell/bell_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/content_game.h"
#include "games/bell/bell_trigger.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "support/installed.h"
#include "support/scripted_pointer.h"
#include "support/world_test.h"

namespace hv {
namespace {

struct Probe : Object {
  HV_KIND(Probe)
};

constexpr Color kDefault{0.2f, 0.2f, 0.2f, 1};
constexpr Color kLit{1, 0.8f, 0, 1};

// A bell of 2 kg floating free (no gravity unless a test sets one), a striker ball that a test
// moves in and out of the strike volume, four notes and the panels.
class BellGameTest : public test::WorldTest {
 protected:
  // The world's gravity is set to zero before the scene exists, which makes zero the value that
  // hiding the game has to restore. The scene pointers stay null until the registered builder has
  // run, so tests rely on the load and the first step done here.
  BellGameTest() {
    game_ = engine().assets().Create<ContentGame>("Bell game");
    engine().assets().ActivateAll();
    physics_.SetGravity({0, 0, 0});
    Register("Bell", [this](Scene& s) {
      SceneObject* root = s.CreateRoot("Bell game");
      manager_ = root->AddComponent<BellManager>();
      root->AddComponent<AudioSource>();
      bell_ = root->CreateChild("Bell");
      bell_->transform().SetPosition({0, 0, 0});
      bell_->AddComponent<SphereCollider>();
      bell_->AddComponent<Rigidbody>()->SetMass(2);
      bell_reseter_ = bell_->AddComponent<ObjectReseter>();
      striker_ = root->CreateChild("Striker");
      // Parked 20 units up, far from the strike volume at x = 10, so no strike happens until a
      // test moves the ball.
      striker_->transform().SetPosition({0, 20, 0});
      striker_->AddComponent<SphereCollider>()->SetRadius(0.2f);
      striker_->AddComponent<Rigidbody>();
      SceneObject* strike = root->CreateChild("Strike");
      strike->transform().SetPosition({10, 0, 0});
      auto* volume = strike->AddComponent<BoxCollider>();
      volume->SetIsTrigger(true);
      strike->AddComponent<BellTrigger>();
      manager_->_contentGame = game_;
      manager_->_forceMultiplier = 0.01f;
      manager_->_target = bell_;
      manager_->_audioClip = &clip_;
      manager_->_objectsToReset = {bell_reseter_};
      manager_->_introductionPanel = root->CreateChild("Introduction");
      manager_->_winPanel = root->CreateChild("Win", false);
      for (int i = 0; i < 4; ++i) {
        notes_.push_back(root->CreateChild("Note " + std::to_string(i))->AddComponent<Image>());
        manager_->_images.push_back(notes_.back());
      }
      manager_->_defaultNoteColor = kDefault;
      manager_->_activatedNoteColor = kLit;
    });
    Load("Bell");
    Step();
    // The pair of `&probe_` and 1 identifies this subscription, and `TearDown` must pass the same
    // pair to remove it.
    ContentGame::_onGameCompleted.Subscribe(&probe_, 1, [this] { ++completions_; });
  }
  // The completion event is static and its handler captures this fixture, so it has to be
  // unsubscribed before the fixture goes. The pointer and the physics world are then released
  // while the engine they were built on still exists.
  void TearDown() override {
    ContentGame::_onGameCompleted.Unsubscribe(&probe_, 1);
    pointer_.reset();
    physics_owner_.reset();
    WorldTest::TearDown();
  }

  // One entry of the striker into the strike volume, and out again.
  void Strike() {
    // A strike is counted on entry, so the ball must leave again before the next call can count.
    // The steps after each move let the physics notice the entry and the exit.
    striker_->transform().SetPosition({10, 0, 0});
    Step(2);
    striker_->transform().SetPosition({0, 20, 0});
    Step(2);
  }
  // Counts notes by exact colour, which works because the default and activated colours differ.
  int Lit() {
    int lit = 0;
    for (Image* note : notes_) lit += note->color() == kLit;
    return lit;
  }
  // Each stage gets its own frame, so the press, the move and the release are seen one after
  // another.
  void Swipe(Vector2 from, Vector2 to) {
    pointer_->Press(from);
    Step();
    pointer_->MoveTo(to);
    Step();
    pointer_->Release();
    Step();
  }

  test::InstalledSensors sensors_;
  test::InstalledAudio audio_;
  // Goes before the engine, as its frame services must.
  std::unique_ptr<PhysicsWorld> physics_owner_ =
      std::make_unique<PhysicsWorld>(engine(), std::make_unique<BulletPhysicsEngine>());
  PhysicsWorld& physics_ = *physics_owner_;
  std::unique_ptr<test::ScriptedPointer> pointer_ =
      std::make_unique<test::ScriptedPointer>(engine());
  AudioClip clip_{"bell", 2.0};
  ContentGame* game_ = nullptr;
  BellManager* manager_ = nullptr;
  SceneObject* bell_ = nullptr;
  SceneObject* striker_ = nullptr;
  ObjectReseter* bell_reseter_ = nullptr;
  std::vector<Image*> notes_;
  Probe probe_;
  int completions_ = 0;
};

TEST_F(BellGameTest, TheFourthStrikeWinsOnceAndAFifthChangesNothing) {
  EXPECT_TRUE(log().Contains("True"));
  EXPECT_EQ(Lit(), 0);
  // Strikes during the introduction count.
  for (int i = 1; i <= 3; ++i) {
    Strike();
    // The count starts at -1 and holds the index of the last lit note: after the first strike it
    // is 0 with one note lit, and the fourth strike brings it to 3 and wins.
    EXPECT_EQ(manager_->_count, i - 1);
    EXPECT_EQ(Lit(), i);
  }
  EXPECT_FALSE(manager_->_winPanel->active_self());
  Strike();
  EXPECT_EQ(Lit(), 4);
  EXPECT_TRUE(manager_->_win);
  EXPECT_TRUE(manager_->_winPanel->active_self());
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(game_->IsCompleted());

  Strike();
  EXPECT_EQ(manager_->_count, 3);
  EXPECT_EQ(completions_, 1);
  // Five strikes were made but only four sounds and four vibrations are expected, so the strike
  // after the win must be silent too.
  ASSERT_EQ(audio_.starts().size(), 4u);
  EXPECT_EQ(sensors_.vibration_count(), 4);
  for (const HeadlessAudio::Start& start : audio_.starts()) {
    EXPECT_EQ(start.clip, "bell");
    // The pitch may vary by a tenth either way around 1, so the test checks a range and not one
    // value.
    EXPECT_GE(start.pitch, 0.9f);
    EXPECT_LE(start.pitch, 1.1f);
  }
}

TEST_F(BellGameTest, RestartPutsTheBellBackAndDarkensTheNotesButKeepsTheCompletion) {
  for (int i = 0; i < 4; ++i) Strike();
  // The bell is moved and set in motion first, so that the restart has both a position and a
  // velocity to undo.
  bell_->transform().SetPosition({3, 4, 0});
  bell_->GetComponent<Rigidbody>()->SetVelocity({1, 1, 0});
  manager_->Restart();
  EXPECT_EQ(manager_->_count, -1);
  EXPECT_EQ(Lit(), 0);
  EXPECT_FALSE(manager_->_win);
  EXPECT_FALSE(manager_->_winPanel->active_self());
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_EQ(bell_->transform().local_position(), Vector3());
  EXPECT_EQ(bell_->GetComponent<Rigidbody>()->velocity(), Vector3());
  // A strike after the restart lights just one note, which shows that counting begins again from
  // the first.
  Strike();
  EXPECT_EQ(Lit(), 1);
}

TEST_F(BellGameTest, GravityModeFollowsTheDeviceAndHidingRestoresTheWorldsGravity) {
  manager_->StartGame();
  sensors_.Turn(0, 0, 30);
  Step();
  // A turn of 30 degrees about z gives a unit gravity of (sin 30, -cos 30), that is 0.5 and about
  // -0.866, the negative root of 0.75.
  EXPECT_NEAR(physics_.gravity().x, 0.5f, 1e-5f);
  EXPECT_NEAR(physics_.gravity().y, -std::sqrt(0.75f), 1e-5f);
  EXPECT_TRUE(log().Contains(physics_.gravity().ToString()));

  // Swipe mode leaves the last device gravity in place.
  manager_->ForceSwipeMode();
  // Were the device still followed, this turn would make x about -0.866; it has to stay at 0.5.
  sensors_.Turn(0, 0, -60);
  Step(3);
  EXPECT_NEAR(physics_.gravity().x, 0.5f, 1e-5f);

  manager_->scene_object().SetActive(false);
  EXPECT_EQ(physics_.gravity(), Vector3());
}

TEST_F(BellGameTest, AGameHiddenBeforeItsFirstFrameLeavesTheWorldsGravity) {
  // Shown and hidden again within one frame: it never read the gravity it would restore.
  physics_.SetGravity({0, -9.81f, 0});
  SceneObject* other = manager_->scene_object().scene()->CreateRoot("Other bell game");
  other->AddComponent<BellManager>();
  other->SetActive(false);
  EXPECT_EQ(physics_.gravity(), (Vector3{0, -9.81f, 0}));
}

TEST_F(BellGameTest, ASwipeGivesOneImpulseAndAReleaseWithoutAPressNone) {
  manager_->ForceSwipeMode();
  Rigidbody* body = bell_->GetComponent<Rigidbody>();
  // Pressed before the game started: the release alone pushes nothing.
  pointer_->Press({100, 100});
  Step();
  manager_->StartGame();
  pointer_->Release();
  Step();
  EXPECT_EQ(body->velocity(), Vector3());
  EXPECT_FALSE(log().Contains("Start swipe"));
  EXPECT_FALSE(log().Contains("end swipe"));

  // The drag covers (300, 200) pixels, so the impulse is (3, 2), and dividing by the mass of 2
  // gives a velocity of (1.5, 1).
  Swipe({100, 100}, {400, 300});
  EXPECT_TRUE(log().Contains("Start swipe"));
  EXPECT_TRUE(log().Contains("end swipe"));
  EXPECT_TRUE(log().Contains("(300, 200, 0)"));
  // 0.01 per pixel on 2 kg.
  EXPECT_NEAR(body->velocity().x, 1.5f, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 1.0f, 1e-4f);
  EXPECT_EQ(body->velocity().z, 0);
}

TEST_F(BellGameTest, WithoutAGyroscopeTheSwipeModeApplies) {
  // The gyroscope is removed before the game starts, and swipe mode is never forced here, so the
  // swipe can only work through the fallback.
  sensors_.SetGyroscopeExists(false);
  manager_->StartGame();
  // 100 pixels to the left give an impulse of -1, which on 2 kg is a velocity of -0.5.
  Swipe({500, 500}, {400, 500});
  EXPECT_NEAR(bell_->GetComponent<Rigidbody>()->velocity().x, -0.5f, 1e-4f);
  EXPECT_EQ(physics_.gravity(), Vector3());
}

}  // namespace
}  // namespace hv
