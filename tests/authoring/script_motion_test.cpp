// The script commands for 3D scenes and device motion: tap X Y, tap of a 3D object, swipe and
// turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/script/script_runner.h"
#include "authoring/script/visit_script.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/toolkit/input_event_system.h"
#include "platform/toolkit/rect_transform.h"
#include "support/installed.h"
#include "support/scripted_pointer.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = VisitScript::Command::Kind;

TEST(VisitScriptMotionTest, ParsesPointsSwipesAndTurns) {
  VisitScript script = VisitScript::Parse(
      "tap 540 960.5\n"
      "tap 12\n"
      "swipe 100 200 -0 900\n"
      "turn 30 -15.5 0\n"
      "orient 270\n");
  ASSERT_TRUE(script.ok()) << script.errors().front().ToString();
  const auto& c = script.commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].kind, Kind::kTapAt);
  EXPECT_DOUBLE_EQ(c[0].numbers[0], 540);
  EXPECT_DOUBLE_EQ(c[0].numbers[1], 960.5);
  // One argument is still an element path, even when it looks like a number.
  EXPECT_EQ(c[1].kind, Kind::kTap);
  EXPECT_EQ(c[1].target.value, "12");
  EXPECT_EQ(c[2].kind, Kind::kSwipe);
  EXPECT_EQ(c[2].numbers, (std::array<double, 4>{100, 200, 0, 900}));
  EXPECT_FALSE(std::signbit(c[2].numbers[2]));
  EXPECT_EQ(c[3].kind, Kind::kTurn);
  EXPECT_DOUBLE_EQ(c[3].numbers[1], -15.5);
  EXPECT_EQ(c[4].kind, Kind::kOrient);
  EXPECT_DOUBLE_EQ(c[4].numbers[0], 270);
}

TEST(VisitScriptMotionTest, RejectsBadNumbersAndCounts) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"tap 10 x", "tap: bad pixel position \"x\""},
      {"tap 10 \"20\"", "tap: bad pixel position \"20\""},
      {"tap 1 2 3", "tap: too many arguments (usage: tap TARGET or tap X Y)"},
      {"swipe 1 2 3", "swipe: missing argument (usage: swipe X1 Y1 X2 Y2)"},
      {"swipe 1 2 3 nan", "swipe: bad pixel position \"nan\""},
      {"turn 1 2", "turn: missing argument (usage: turn YAW PITCH ROLL)"},
      {"turn 1 2 1e9", "turn: bad angle in degrees \"1e9\""},
      {"orient", "orient: missing argument (usage: orient 0|90|180|270)"},
      {"orient 45", "orient: bad screen angle \"45\" (0, 90, 180 or 270 degrees)"},
      {"orient -90", "orient: bad screen angle"},
      {"orient \"90\"", "orient: bad screen angle"},
      {"orient 90 0", "orient: too many arguments"},
  };
  for (const Case& c : cases) {
    VisitScript script = VisitScript::Parse(c.line);
    ASSERT_EQ(script.errors().size(), 1u) << c.line;
    EXPECT_THAT(script.errors().front().message, HasSubstr(c.message)) << c.line;
  }
}

// Records where the pointer was pressed and released, frame by frame.
class PointerProbe : public Component {
  HV_KIND(PointerProbe)

 public:
  explicit PointerProbe(std::vector<std::string>* log) : log_(log) {}

 protected:
  // Polls the pointer's state for this frame instead of handling events, so it notes presses
  // wherever they land, even over no element. A tap at 540 960 leaves "press (540, 960)" and then
  // "release (540, 960)".
  void OnFrame() override {
    Pointer* p = Pointer::Current();
    if (p->pressed_this_frame()) log_->push_back("press " + p->position().ToString());
    if (p->released_this_frame()) log_->push_back("release " + p->position().ToString());
  }

 private:
  // Borrowed from the test, so the vector has to outlive the component.
  std::vector<std::string>* log_;
};

// A 3D scene seen by a main camera at the origin looking along +z, with a card ahead of it,
// and an interface with an input event system over it.
class ScriptMotionTest : public WorldTest {
 protected:
  ScriptMotionTest()
      : pointer_(std::make_unique<ScriptedPointer>(engine())),
        physics_(std::make_unique<PhysicsWorld>(engine(), std::make_unique<BulletPhysicsEngine>())),
        runner_(std::make_unique<ScriptRunner>(engine(), *pointer_, out_)) {
    Register("Game", [this](Scene& s) {
      SceneObject* canvas = s.CreateRoot("Canvas");
      canvas->AddComponent<RectTransform>()->Stretch();
      InputEventSystem::AddWithInputModule(*canvas);
      canvas->AddComponent<PointerProbe>(&events_);
      SceneObject* camera = s.CreateRoot("Camera");
      camera->AddComponent<Camera>()->SetMainCamera(true);
      SceneObject* board = s.CreateRoot("Board");
      card_ = board->CreateChild("Card");
      card_->transform().SetPosition({0, 0, 10});
      card_->AddComponent<BoxCollider>();
      SceneObject* behind = board->CreateChild("Behind");
      behind->transform().SetPosition({0, 0, -10});
      behind->AddComponent<BoxCollider>();
      board->CreateChild("Bare");
    });
    Load("Game");
  }
  void TearDown() override {
    runner_.reset();
    physics_.reset();
    pointer_.reset();
    WorldTest::TearDown();
  }
  ScriptRunner::Result Run(const std::string& text) {
    return runner_->Run(VisitScript::Parse(text));
  }

  std::ostringstream out_;
  std::unique_ptr<ScriptedPointer> pointer_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<ScriptRunner> runner_;
  std::vector<std::string> events_;
  SceneObject* card_ = nullptr;
};

TEST_F(ScriptMotionTest, TapOfA3DObjectPressesWhereItsColliderShowsAndTheRayFindsIt) {
  // Off the centre line on purpose: a tap that merely hit the middle of the screen would pass with
  // the card at (0, 0, 10).
  card_->transform().SetPosition({2, 1, 10});
  ASSERT_TRUE(Run("tap Game:Board/Card").ok()) << out_.str();
  ASSERT_EQ(events_.size(), 2u);
  const Vector2 pressed = pointer_->position();
  const Vector3 expected = Camera::Main()->WorldToScreenPoint({2, 1, 10});
  EXPECT_NEAR(pressed.x, expected.x, 1e-3f);
  EXPECT_NEAR(pressed.y, expected.y, 1e-3f);
  // Goes the other way as well, from the pressed pixel back into the scene, to prove that the ray
  // from that pixel meets the card.
  auto hit = physics_->Raycast(Camera::Main()->ScreenPointToRay(pressed));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, card_);

  // By its name alone, wherever it lies in its scene.
  card_->transform().SetPosition({-1, 0, 8});
  ASSERT_TRUE(Run("tap Game:Card").ok()) << out_.str();
  EXPECT_EQ(physics_->Raycast(Camera::Main()->ScreenPointToRay(pointer_->position()))->object,
            card_);
  // A second Card with a collider makes the bare name ambiguous, and the runner reports that
  // instead of picking one.
  card_->parent()->CreateChild("Card")->AddComponent<BoxCollider>();
  EXPECT_THAT(Run("tap Game:Card").message, HasSubstr("names 2 objects with colliders"));

  EXPECT_THAT(Run("tap Game:Board/Behind").message, HasSubstr("is not in view of the main camera"));
  EXPECT_THAT(Run("tap Game:Board/Bare").message, HasSubstr("has no active collider to tap"));
  EXPECT_THAT(Run("tap Game:Board/Nothing").message, HasSubstr("no visible element at"));
}

TEST_F(ScriptMotionTest, TapAtAndSwipePressMoveAndReleaseInFramesOfTheirOwn) {
  ASSERT_TRUE(Run("tap 540 960").ok()) << out_.str();
  EXPECT_THAT(events_, ElementsAre("press (540, 960)", "release (540, 960)"));
  events_.clear();
  // Frames are compared as a difference, because the tap above has already used some.
  const auto before = engine().clock().frame_count();
  ASSERT_TRUE(Run("swipe 100 200 600 200").ok()) << out_.str();
  EXPECT_THAT(events_, ElementsAre("press (100, 200)", "release (600, 200)"));
  // The movement takes kDragSteps frames, and the press and the release add one each.
  EXPECT_EQ(engine().clock().frame_count() - before,
            static_cast<unsigned long long>(ScriptRunner::kDragSteps + 2));
  EXPECT_THAT(Run("tap 2000 10").message, HasSubstr("the point is off the screen"));
  // One pixel below the bottom edge is enough to be refused. The start at (0, 0) passes, so the
  // message names the end.
  EXPECT_THAT(Run("swipe 0 0 0 -1").message, HasSubstr("the end is off the screen"));
}

TEST_F(ScriptMotionTest, TurnHoldsTheDeviceAndNeedsScriptableSensors) {
  EXPECT_THAT(Run("turn 0 0 30").message,
              HasSubstr("the installed sensors cannot be turned by a script"));
  test::InstalledSensors sensors;
  sensors.SetGyroscopeEnabled(true);
  const auto before = engine().clock().frame_count();
  ASSERT_TRUE(Run("turn 0 0 30").ok()) << out_.str();
  EXPECT_EQ(engine().clock().frame_count(), before);
  EXPECT_NEAR(sensors.gravity().x, 0.5f, 1e-5f);

  // The screen turns against the device, which stays where it was.
  ASSERT_TRUE(Run("orient 90").ok()) << out_.str();
  EXPECT_EQ(engine().clock().frame_count(), before);
  EXPECT_EQ(sensors.screen_orientation(), "LandscapeLeft");
  EXPECT_EQ(sensors.screen_orientation_angle(), 90);
  EXPECT_NEAR(sensors.gravity().x, 0.5f, 1e-5f);
  ASSERT_TRUE(Run("orient 0").ok()) << out_.str();
  EXPECT_EQ(sensors.screen_orientation(), "Portrait");
  Sensors::Install(nullptr);
  EXPECT_THAT(Run("orient 90").message,
              HasSubstr("the installed sensors cannot be turned by a script"));
}

}  // namespace
}  // namespace hv::test
