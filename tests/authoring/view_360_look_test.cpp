/*
 * Turns the 360 view of the demo visit by finger drags and reads the result back from the main
 * camera, so drag handling and the placement of hotspots on screen are tested together. Yaw and
 * Pitch measure the view, and DragTo uses them as feedback to steer towards a hotspot before it is
 * tapped. Both tests start the demo, wait for the splash to end and open a view before they drag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "authoring/visit_app_fixture.h"
#include "platform/core/mathf.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/toolkit/element_inspector.h"
#include "viewers/drag_look_controller.h"
#include "viewers/hotspot_placement.h"

namespace hv::test {
namespace {

// Opens interest point `index` of the visit on its 360 view, as a row of the list would.
void Open360(const VisitAssets& assets, std::size_t index) {
  InterestPoint* slot = assets.current_interest_point();
  assets.interest_points()[index]->SetCurentInterestPointAndOpen();
  slot->Open360();
}

// Brings an angle into -180 to 180, so that a difference is the short way round: 350 becomes -10.
float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

class View360LookTest : public VisitAppTest {
 protected:
  // Where the main camera looks, in degrees.
  float Yaw() {
    // Yaw is 0 along +z and grows towards +x: a forward of (1, 0, 0) gives 90.
    const Vector3 f = Camera::Main()->scene_object().transform().forward();
    return Mathf::Degrees(std::atan2(f.x, f.z));
  }
  float Pitch() {
    return Mathf::Degrees(std::asin(Camera::Main()->scene_object().transform().forward().y));
  }
  // Turns the view to `yaw`, `pitch` by finger drags across the middle of the screen, none
  // longer than most of the screen's width, as a visitor would.
  void DragTo(float yaw, float pitch) {
    const float per_degree =
        static_cast<float>(Screen::width()) / DragLookController::kDegreesPerScreenWidth;
    // Each pass measures the camera again, so a turn cut short by the clamp is carried on by the
    // next drag. After eight passes the loop ends without reporting a failure; the caller's
    // on_screen check decides.
    for (int i = 0; i < 8; ++i) {
      const float dyaw = Wrap(yaw - Yaw());
      const float dpitch = pitch - Pitch();
      if (std::fabs(dyaw) < 0.5f && std::fabs(dpitch) < 0.5f) return;
      // Negative because a drag to the left raises the yaw.
      const float dx = Mathf::Clamp(-dyaw * per_degree, -800.0f, 800.0f);
      const float dy = Mathf::Clamp(-dpitch * per_degree, -800.0f, 800.0f);
      // The drag is centred on x = 540, so a dx of 800 runs from 140 to 940.
      const Vector2 from{540 - dx / 2, 900 - dy / 2};
      Drag(from, from + Vector2{dx, dy}, 6);
    }
  }
};

TEST_F(View360LookTest, WithoutAGyroscopeEveryHotspotOfTheDemoIsReachedByDragging) {
  sensors().SetGyroscopeExists(false);
  StartDemo();
  WaitForSplash();
  int reached = 0;
  for (std::size_t i = 0; i < assets().bundle().interest_points.size(); ++i) {
    const BundleInterestPoint& point = assets().bundle().interest_points[i];
    if (!point.panorama) continue;
    Open360(assets(), i);
    Step(2);
    ASSERT_TRUE(Shown("360"));
    EXPECT_FALSE(Find("360:360/Screen/Motion")->active_self()) << "nothing to switch";
    const std::string spots = "360:360/Screen/Panorama " +
                              std::to_string(assets().interest_points()[i]->_id) + "/Hotspots/";
    for (std::size_t h = 0; h < point.panorama->hotspots.size(); ++h) {
      const BundleHotspot& spot = point.panorama->hotspots[h];
      const std::string path = spots + "Spot " + std::to_string(h + 1);
      DragTo(static_cast<float>(spot.yaw), static_cast<float>(spot.pitch));
      ASSERT_TRUE(Find(path)->GetComponent<HotspotPlacement>()->on_screen()) << path;
      Tap(path);
      EXPECT_EQ(ElementInspector::TextOf(*Find("360:360/Screen/PopUp/Text")), Text(spot.text_key))
          << path;
      Tap("360:360/Screen/PopUp/Close");
      ++reached;
    }
  }
  // Keeps the test from passing when the loops found hardly any hotspots to try.
  EXPECT_GE(reached, 10);
}

TEST_F(View360LookTest, WithAGyroscopeDragsTurnNothingUntilTheVisitorSwitchesMotionOff) {
  StartDemo();
  WaitForSplash();
  Open360(assets(), 0);
  Step(2);
  const Quaternion driven = Camera::Main()->scene_object().transform().rotation();
  Drag({300, 900}, {900, 700}, 6);
  EXPECT_TRUE(Quaternion::SameRotation(Camera::Main()->scene_object().transform().rotation(),
                                       driven, 0.01f));

  Tap("360:360/Screen/Motion");
  const float before = Yaw();
  Drag({800, 900}, {200, 900}, 6);
  // The finger moves 600 pixels to the left on a screen 1080 wide, so the yaw grows by 600/1080 of
  // kDegreesPerScreenWidth. Wrap keeps the difference right when the turn crosses 180.
  EXPECT_NEAR(Wrap(Yaw() - before), 600 * DragLookController::kDegreesPerScreenWidth / 1080, 0.1f);

  // Showing the view again hands it back to the gyroscope.
  Tap("InterestPoint:InterestPoint/Screen/Document");
  Tap("InterestPoint:InterestPoint/Screen/360");
  const Quaternion again = Camera::Main()->scene_object().transform().rotation();
  Drag({300, 900}, {900, 700}, 6);
  EXPECT_TRUE(Quaternion::SameRotation(Camera::Main()->scene_object().transform().rotation(), again,
                                       0.01f));
}

}  // namespace
}  // namespace hv::test
