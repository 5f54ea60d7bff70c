#include "viewers/hotspot_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/backends/headless/headless_sensors.h"
#include "platform/core/mathf.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/input_event_system.h"
#include "platform/toolkit/toolkit_fixture.h"
#include "support/installed.h"
#include "viewers/button_360.h"
#include "viewers/gyro_controller.h"

namespace hv {
namespace {

constexpr float kSpotSize = 120;

// Held upright in portrait, screen towards the visitor, back towards `heading` degrees
// clockwise from north seen from above (the sensor's frame: x east, y north, z up).
Quaternion Upright(float heading) {
  return Quaternion::AngleAxis(-heading, {0, 0, 1}) * Quaternion::AngleAxis(90, {1, 0, 0});
}

// Where a direction at `yaw` to the right and `pitch` up of the camera's view shows on the
// default 1080 x 1920 screen through a 60 degree vertical field of view: the pinhole formula
// written out, independent of the camera's own projection.
Vector2 ExpectedCentre(float yaw, float pitch) {
  const float half_height = std::tan(Mathf::Radians(30));
  const float half_width = half_height * 1080 / 1920;
  const float y = Mathf::Radians(yaw), p = Mathf::Radians(pitch);
  const Vector3 d{std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
  return {540 + d.x / d.z / half_width * 540, 960 + d.y / d.z / half_height * 960};
}

// The 360 view as the scene builder makes it: a camera turned by the gyroscope and hotspot
// buttons on a full-screen layer, each starting at the screen's centre.
class HotspotPlacementTest : public test::ToolkitTest {
 protected:
  struct Spot {
    const char* name;
    float yaw, pitch;
  };

  void Build(std::initializer_list<Spot> spots) {
    Register("360", [this, spots](Scene& s) {
      SceneObject* canvas = test::MakeCanvas(s, "360 root");
      InputEventSystem::AddWithInputModule(*canvas);
      view_ = canvas->CreateChild("View", false);
      view_->AddComponent<RectTransform>()->Stretch();
      camera_ = view_->CreateChild("Camera");
      camera_->AddComponent<Camera>()->SetMainCamera(true);
      camera_->AddComponent<GyroController>()->debug = false;
      SceneObject* layer = view_->CreateChild("Hotspots");
      layer->AddComponent<RectTransform>()->Stretch();
      for (const Spot& spot : spots) {
        SceneObject* o = test::MakeElement(
            *layer, spot.name,
            {(1080 - kSpotSize) / 2, (1920 - kSpotSize) / 2, kSpotSize, kSpotSize});
        o->AddComponent<Button360>();
        std::string name = spot.name;
        o->AddComponent<Button>()->AddListener([this, name] { ++taps_[name]; });
        o->AddComponent<HotspotPlacement>()->SetDirection(spot.yaw, spot.pitch);
        spots_[name] = o;
      }
    });
    Load("360");
  }

  // The visitor opens the view holding the phone towards `heading`.
  void Open(float heading) {
    sensors_->SetAttitude(Upright(heading));
    view_->SetActive(true);
  }

  SceneObject& spot(const std::string& name) { return *spots_.at(name); }
  Vector2 Centre(const std::string& name) {
    return spot(name).GetComponent<RectTransform>()->screen_rect().center();
  }
  bool Shown(const std::string& name) {
    return spot(name).GetComponent<HotspotPlacement>()->on_screen() &&
           ElementGroup::EffectiveAlpha(spot(name)) == 1;
  }
  bool Hidden(const std::string& name) {
    SceneObject& o = spot(name);
    return !o.GetComponent<HotspotPlacement>()->on_screen() &&
           ElementGroup::EffectiveAlpha(o) == 0 && !ElementGroup::EffectiveBlocksHits(o) &&
           !ElementInspector(scenes()).CanBeTapped(o) && o.active_self();
  }
  // A finger down for one frame, lifted the next, as the visitor taps.
  void TapAt(Vector2 at) {
    pointer().Press(at);
    Step();
    pointer().Release();
    Step();
  }

  std::unique_ptr<test::InstalledSensors> sensors_ = std::make_unique<test::InstalledSensors>();
  SceneObject* view_ = nullptr;
  SceneObject* camera_ = nullptr;
  std::map<std::string, SceneObject*> spots_;
  std::map<std::string, int> taps_;
};

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 0.5f) {
  if ((actual - expected).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

TEST_F(HotspotPlacementTest, SpotsSitWhereTheirDirectionShowsFromTheMomentTheViewOpens) {
  // Hidden spots are drawn above the one ahead, all starting at the centre: they must let the
  // tap through to it.
  Build({{"Ahead", 0, 0},
         {"Right", 10, 0},
         {"Up", 0, 20},
         {"Down left", -12, -15},
         {"Behind", 180, 0},
         {"Behind, high", 170, 40},
         {"Far right", 45, 0},
         {"Edge", 19, 0},
         {"Overhead", 0, 90}});
  // The compass heading does not matter: the camera keeps its starting heading (+Z).
  Open(137);
  // Placed at activation, before any frame has run.
  EXPECT_TRUE(Near(Centre("Right"), ExpectedCentre(10, 0)));
  EXPECT_TRUE(Hidden("Far right"));
  Step();
  const Spot in_view[] = {{"Ahead", 0, 0},
                          {"Right", 10, 0},
                          {"Up", 0, 20},
                          {"Down left", -12, -15},
                          // Its centre just past the right edge, half of it still showing.
                          {"Edge", 19, 0}};
  for (const Spot& s : in_view) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(Near(Centre(s.name), ExpectedCentre(s.yaw, s.pitch)));
    EXPECT_TRUE(Shown(s.name));
  }
  // The signs the bundle gives: yaw to the right, pitch upwards.
  EXPECT_GT(Centre("Right").x, 540);
  EXPECT_GT(Centre("Up").y, 960);
  EXPECT_LT(Centre("Down left").x, 540);
  EXPECT_LT(Centre("Down left").y, 960);
  EXPECT_GT(Centre("Edge").x, 1080);
  // Behind the camera, beyond the screen's edge (in front, but 45 degrees out in a view 36
  // wide) or straight up out of a view 60 high.
  for (const char* name : {"Behind", "Behind, high", "Far right", "Overhead"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Hidden(name));
  }

  TapAt({540, 960});
  EXPECT_EQ(taps_["Ahead"], 1);
  EXPECT_EQ(taps_.size(), 1u) << "only the spot ahead was tapped";
}

TEST_F(HotspotPlacementTest, TurningTowardsASpotBringsItToTheCentreAndTheFirstOneGoesOff) {
  Build({{"Ahead", 0, 0}, {"East", 90, 0}, {"Behind", 180, 0}});
  Open(0);
  Step();
  ASSERT_TRUE(Near(Centre("Ahead"), {540, 960}));
  ASSERT_TRUE(Hidden("East"));

  // A quarter turn clockwise seen from above turns the view to the right, towards yaw 90.
  sensors_->SetAttitude(Upright(90));
  // Mid-turn the spot ahead slides left and, once it is past the edge, can no longer be
  // tapped, though it is still in front of the camera.
  Step();
  EXPECT_LT(Centre("Ahead").x, 540);
  Step(3);
  ASSERT_GT(Vector3::Dot(camera_->transform().forward(), Vector3::Forward()), 0);
  EXPECT_TRUE(Hidden("Ahead"));

  // Once the filter settles the camera looks along +X: that spot is at the centre.
  Step(120);
  ASSERT_GT(Vector3::Dot(camera_->transform().forward(), Vector3::Right()), 0.9999f);
  EXPECT_TRUE(Near(Centre("East"), {540, 960}));
  EXPECT_TRUE(Shown("East"));
  EXPECT_TRUE(Hidden("Ahead"));
  EXPECT_TRUE(Hidden("Behind"));
  TapAt({540, 960});
  EXPECT_EQ(taps_["East"], 1);
  EXPECT_EQ(taps_["Ahead"], 0);

  // Turning back brings the first one back where it was, tappable again.
  sensors_->SetAttitude(Upright(0));
  Step(120);
  EXPECT_TRUE(Near(Centre("Ahead"), {540, 960}));
  EXPECT_TRUE(Shown("Ahead"));
  EXPECT_TRUE(Hidden("East"));
  TapAt({540, 960});
  EXPECT_EQ(taps_["Ahead"], 1);
}

TEST_F(HotspotPlacementTest, LookingUpBringsAHighSpotDownIntoView) {
  Build({{"High", 0, 50}});
  Open(0);
  Step();
  ASSERT_TRUE(Hidden("High"));
  // Raising the back of the phone by 50 degrees raises the view by as much.
  sensors_->SetAttitude(Upright(0) * Quaternion::AngleAxis(50, {1, 0, 0}));
  Step(120);
  EXPECT_TRUE(Near(Centre("High"), {540, 960}));
  EXPECT_TRUE(Shown("High"));
}

TEST_F(HotspotPlacementTest, WithoutAMainCameraSpotsHideAndComeBackWithIt) {
  Build({{"Ahead", 0, 0}});
  Open(0);
  Step();
  ASSERT_TRUE(Shown("Ahead"));
  camera_->SetActive(false);
  Step();
  EXPECT_TRUE(Hidden("Ahead"));
  camera_->SetActive(true);
  Step();
  EXPECT_TRUE(Shown("Ahead"));
}

}  // namespace
}  // namespace hv
