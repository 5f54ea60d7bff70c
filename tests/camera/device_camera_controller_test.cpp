#include "camera/device_camera_controller.h"

#include <gtest/gtest.h>

#include "camera/camera_fixture.h"
#include "platform/backends/headless/headless_camera_texture.h"
#include "platform/core/quaternion.h"

namespace hv {
namespace {

using Mode = AspectRatioFitter::AspectMode;
// LogCount looks for exact matches, so these three must equal the controller's lines to the
// letter.
constexpr const char* kInit = "Init camera...";
constexpr const char* kNoDevice = "No devices cameras found";
constexpr const char* kWaiting = "Still waiting another frame for correct info...";

class DeviceCameraControllerTest : public test::CameraTest {};

TEST_F(DeviceCameraControllerTest, StartsTheBackCameraOfTheSwappedScreenSizeOnceGranted) {
  Screen::SetSize(1200, 1920);
  BuildScreen();
  EXPECT_EQ(permission.requests(), std::vector<std::string>{"android.permission.CAMERA"});
  EXPECT_TRUE(controller->IsCameraAuthorized());
  // Permission is already there, yet the cameras are only set up in the next frame.
  EXPECT_FALSE(controller->IsInit());
  EXPECT_EQ(fitter->mode(), Mode::kEnvelopeParent);

  Step();
  ASSERT_TRUE(controller->IsInit());
  EXPECT_EQ(LogCount(kInit), 1);
  CameraTexture* back = controller->BackCameraTexture();
  CameraTexture* front = controller->FrontCameraTexture();
  EXPECT_EQ(back->device_name(), "Back Camera");
  EXPECT_EQ(front->device_name(), "Front Camera");
  for (CameraTexture* texture : {back, front}) {
    // The portrait screen of 1200 x 1920 is asked for as 1920 x 1200, with the sides swapped.
    EXPECT_EQ(texture->requested_width(), 1920);
    EXPECT_EQ(texture->requested_height(), 1200);
    EXPECT_EQ(texture->requested_fps(), 60);
    EXPECT_EQ(texture->filter_mode(), CameraTexture::FilterMode::kTrilinear);
  }
  EXPECT_EQ(controller->ActiveCameraTexture(), back);
  EXPECT_TRUE(back->is_playing());
  EXPECT_FALSE(front->is_playing());
  EXPECT_EQ(raw->texture(), back);
  EXPECT_EQ(controller->ActiveCameraDevice(), (CameraDevice{"Back Camera", false}));
}

TEST_F(DeviceCameraControllerTest, WaitsOneLinePerFrameUntilTheFeedHasItsSize) {
  // The feed starts in step 1 and needs three more frames: steps 2 and 3 each log one waiting
  // line, and in step 4 the size is there, so the line stops and the rotation is applied.
  feeds.SetStartFrames(3);
  BuildScreen();
  Step();  // init: the feed starts
  Step(2);
  EXPECT_EQ(LogCount(kWaiting), 2);
  EXPECT_EQ(controller->RotationVector().z, 0);
  Step();
  EXPECT_EQ(LogCount(kWaiting), 2);
  EXPECT_EQ(controller->RotationVector().z, -90);
}

// One feed and the result expected from it; rotation is the angle the feed reports, while aspect,
// mode and scale are what the image should end up with.
struct FitCase {
  const char* name;
  int feed_width, feed_height, rotation;
  float aspect;
  Mode mode;
  float scale;
};

TEST_F(DeviceCameraControllerTest, SidewaysFeedsAreTurnedBackAndFittedToThePortraitScreen) {
  // With the screen at 1200 x 1920, s is 0.625 and 1/s is 1.6. Aspects from 1.6 up envelope the
  // parent and scale by s, smaller ones fit inside it and scale by 1/s. For 1280 x 720 the
  // enveloping rectangle is 3413 x 1920; scaled by 0.625 and turned it covers 1200 x 2133. For 640
  // x 480 the fitted 1200 x 900 becomes 1440 x 1920.
  const FitCase cases[] = {
      {"wide feed envelopes", 1280, 720, 90, 1280.0f / 720, Mode::kEnvelopeParent, 0.625f},
      {"narrow feed fits", 640, 480, 90, 640.0f / 480, Mode::kFitInParent, 1.6f},
      {"aspect equal to 1/s envelopes", 1600, 1000, 90, 1.6f, Mode::kEnvelopeParent, 0.625f},
      {"rotation -90 counts as sideways", 640, 480, -90, 640.0f / 480, Mode::kFitInParent, 1.6f},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(1200, 1920);
    feeds.SetCameras({Feed({"Back", false}, c.feed_width, c.feed_height, c.rotation)});
    BuildScreen();
    // The first step sets the controller up, the other two let the feed deliver and the image
    // follow.
    Step(3);
    EXPECT_EQ(controller->RotationVector().z, static_cast<float>(-c.rotation));
    const Vector3 euler = image->transform().local_rotation().EulerAngles();
    // Euler angles are read back as positive values, so a turn of -90 appears as 270.
    EXPECT_NEAR(euler.z, c.rotation == 90 ? 270 : 90, 1e-3);
    EXPECT_FLOAT_EQ(fitter->aspect_ratio(), c.aspect);
    EXPECT_EQ(fitter->mode(), c.mode);
    const Vector3 scale = image->transform().local_scale();
    EXPECT_FLOAT_EQ(scale.x, c.scale);
    EXPECT_FLOAT_EQ(scale.y, c.scale);
    EXPECT_FLOAT_EQ(scale.z, c.scale);
    // Unloading gives the next case a new controller and an unscaled image; the fixture's pointers
    // are stale until BuildScreen fills them again.
    scenes().UnloadAllNow();
  }
}

TEST_F(DeviceCameraControllerTest, AFeedInAnAreaSmallerThanTheScreenIsFittedToThatArea) {
  // The selfie's viewfinder lies between the header and the content buttons: a feed sized for
  // the whole screen's proportions left a band of it uncovered.
  Screen::SetSize(1200, 1920);
  feeds.SetCameras({Feed({"Back", false}, 1280, 720, 90)});
  BuildScreen();
  auto* area = frame->GetComponent<RectTransform>();
  area->SetAnchors({0, 0}, {1, 1});
  area->SetSizeDelta({0, -420});  // 1200 × 1500
  Step(3);
  const float p = 1200.0f / 1500;
  EXPECT_EQ(fitter->mode(), Mode::kEnvelopeParent);
  EXPECT_FLOAT_EQ(image->transform().local_scale().x, p);
  // Turned and scaled, the feed covers the area on both axes.
  const Vector2 fitted = image->GetComponent<RectTransform>()->size();
  EXPECT_GE(fitted.y * p, 1200 - 0.5f);  // across, once turned
  EXPECT_GE(fitted.x * p, 1500 - 0.5f);  // down
}

TEST_F(DeviceCameraControllerTest, OtherRotationsUpdateTheAspectAndKeepTheLastModeAndScale) {
  for (int rotation : {0, 180, 270}) {
    SCOPED_TRACE(rotation);
    Screen::SetSize(1200, 1920);
    // The back camera leaves fit mode and scale 1.6; the front one is not sideways.
    feeds.SetCameras(
        {Feed({"Back", false}, 640, 480, 90), Feed({"Front", true}, 1280, 960, rotation)});
    BuildScreen();
    Step(3);
    // Pins down what the back camera left behind, so that the same mode and scale after the switch
    // can be read as kept.
    ASSERT_EQ(fitter->mode(), Mode::kFitInParent);
    controller->SwitchToFront();
    Step(3);
    EXPECT_EQ(controller->RotationVector().z, static_cast<float>(-rotation));
    EXPECT_FLOAT_EQ(fitter->aspect_ratio(), 1280.0f / 960);
    EXPECT_EQ(fitter->mode(), Mode::kFitInParent);
    EXPECT_FLOAT_EQ(image->transform().local_scale().x, 1.6f);
    scenes().UnloadAllNow();
  }
}

TEST_F(DeviceCameraControllerTest, FrontCamerasAreMirroredAndFlippedFeedsUseTheFixedRectangle) {
  feeds.SetCameras(
      {Feed({"Back", false}, 1280, 720, 90, true), Feed({"Front", true}, 1280, 720, 270)});
  BuildScreen();
  Step(3);
  // The back feed is reported as vertically mirrored. A rectangle starting at 1 with height -1
  // reads the rows in the opposite order and sets them upright.
  EXPECT_EQ(raw->uv_rect(), (Rect{0, 1, 1, -1}));
  EXPECT_FLOAT_EQ(frame->transform().local_scale().x, 1);

  controller->SwitchCamera();
  EXPECT_EQ(controller->ActiveCameraTexture(), controller->FrontCameraTexture());
  EXPECT_FALSE(controller->BackCameraTexture()->is_playing());
  Step(3);
  EXPECT_EQ(raw->uv_rect(), (Rect{0, 0, 1, 1}));
  const Vector3 mirrored = frame->transform().local_scale();
  // The mirroring is on the parent frame, because the image's own scale already carries the fit.
  EXPECT_EQ(mirrored.x, -1);
  EXPECT_EQ(mirrored.y, 1);
  EXPECT_EQ(mirrored.z, 1);

  controller->SwitchCamera();
  Step(3);
  EXPECT_EQ(controller->ActiveCameraTexture(), controller->BackCameraTexture());
  // The frame must return to 1 here, or the back camera would stay mirrored after a visit to the
  // front one.
  EXPECT_EQ(frame->transform().local_scale().x, 1);
}

TEST_F(DeviceCameraControllerTest, SwitchingToTheActiveCameraDoesNotRestartIt) {
  feeds.SetStartFrames(2);
  BuildScreen();
  Step(4);
  // The play count is read through the headless class, since is_playing alone cannot tell a
  // running feed from one stopped and started again.
  auto* back = dynamic_cast<HeadlessCameraTexture*>(controller->BackCameraTexture());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->play_count(), 1);
  controller->SwitchToBack();
  EXPECT_EQ(back->play_count(), 1);
  EXPECT_TRUE(back->is_playing());

  controller->SwitchToFront();
  EXPECT_FALSE(back->is_playing());
  EXPECT_TRUE(controller->FrontCameraTexture()->is_playing());
  controller->SwitchToFront();
  EXPECT_TRUE(controller->FrontCameraTexture()->is_playing());
}

TEST_F(DeviceCameraControllerTest, OneCameraIsBothFrontAndBack) {
  // The only device is not front-facing, yet it has to serve as the front camera too, so switching
  // ends on the same device.
  feeds.SetCameras({Feed({"Only", false}, 1280, 720, 90)});
  BuildScreen();
  Step();
  EXPECT_EQ(controller->FrontCameraTexture()->device_name(), "Only");
  EXPECT_EQ(controller->BackCameraTexture()->device_name(), "Only");
  controller->SwitchCamera();
  Step(3);
  EXPECT_EQ(controller->ActiveCameraDevice().name, "Only");
}

TEST_F(DeviceCameraControllerTest, ActivationInAnotherSceneNeitherAsksNorPlays) {
  // The controller's scene is loaded but "Other" stays the active one, and this alone keeps it
  // from asking for permission or starting.
  BuildScreen(/*beside=*/true);
  EXPECT_TRUE(permission.requests().empty());
  Step(3);
  EXPECT_FALSE(controller->IsInit());
  EXPECT_EQ(LogCount(kInit), 0);
}

TEST_F(DeviceCameraControllerTest, DeniedPermissionShowsNothing) {
  // Has to come before BuildScreen, as the request is made while the scene loads.
  permission.SetGranted(false);
  BuildScreen();
  Step(5);
  EXPECT_FALSE(controller->IsCameraAuthorized());
  EXPECT_FALSE(controller->IsInit());
  EXPECT_EQ(raw->texture(), nullptr);
  EXPECT_EQ(LogCount(kInit), 0);
}

TEST_F(DeviceCameraControllerTest, WithoutCameraBothLinesAreLoggedEveryFrame) {
  feeds.SetCameras({});
  BuildScreen();
  Step(3);
  // Without a device the setup never completes, so it is tried again each frame: three steps,
  // three of each line.
  EXPECT_EQ(LogCount(kInit), 3);
  EXPECT_EQ(LogCount(kNoDevice), 3);
  EXPECT_FALSE(controller->IsInit());
}

TEST_F(DeviceCameraControllerTest, HidingStopsTheFeedAndShowingAgainRestartsItAndAsksAgain) {
  BuildScreen();
  Step(3);
  CameraTexture* back = controller->BackCameraTexture();
  image->SetActive(false);
  EXPECT_FALSE(back->is_playing());
  image->SetActive(true);
  // No step lies between showing the image and this check, so activation itself restarts the feed.
  EXPECT_TRUE(back->is_playing());
  // One request from loading the scene and one from showing the image again.
  EXPECT_EQ(permission.requests().size(), 2u);
  Step();
  // The textures are made once for the component.
  EXPECT_EQ(controller->BackCameraTexture(), back);
  EXPECT_EQ(LogCount(kInit), 1);
}

}  // namespace
}  // namespace hv
