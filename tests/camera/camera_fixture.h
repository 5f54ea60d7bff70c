/*
 * Runs camera code against scripted feeds and permission answers, in a scene whose objects the
 * tests can reach directly. The services are installed as long as the fixture lives, so a test
 * sets feeds, permission and screen size first, then calls BuildScreen, then steps frames. Loading
 * the scene fills the raw pointers below, which must not be used after that scene is unloaded.
 */
#pragma once

#include <vector>

#include "camera/device_camera_controller.h"
#include "platform/backends/headless/headless_camera_feeds.h"
#include "platform/backends/headless/headless_permission_requester.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"
#include "support/world_test.h"

namespace hv::test {

// Headless cameras and permission, and a camera screen: "Frame" (the parent rectangle) holding
// "Image" with its raw image, fitter and controller.
class CameraTest : public WorldTest {
 protected:
  // The body runs after all members are built, so the engine gets the address of a finished
  // object; from then on each Step moves the feeds on by a frame.
  CameraTest() { engine().AddFrameService(&feeds); }
  // The screen size is static, so without this a test's SetSize would reach the next test.
  ~CameraTest() override { Screen::Reset(); }

  // Loads the camera scene "Camera"; with `beside`, a scene "Other" is loaded first and stays
  // the active scene.
  void BuildScreen(bool beside = false) {
    if (beside) {
      Register("Other", [](Scene& s) { s.CreateRoot("Nothing"); });
      Load("Other");
    }
    Register("Camera", [this](Scene& s) {
      SceneObject* root = s.CreateRoot("Root");
      root->AddComponent<RectTransform>()->Stretch();
      frame = root->CreateChild("Frame");
      frame->AddComponent<RectTransform>()->Stretch();
      image = frame->CreateChild("Image");
      image->AddComponent<RectTransform>()->Stretch();
      raw = image->AddComponent<RawImage>();
      fitter = image->AddComponent<AspectRatioFitter>();
      controller = image->AddComponent<DeviceCameraController>();
    });
    Load("Camera");
  }

  static HeadlessCamera Feed(CameraDevice device, int width, int height, int rotation,
                             bool mirrored = false) {
    return {std::move(device), width, height, rotation, mirrored};
  }

  int LogCount(std::string_view text) const {
    int n = 0;
    // Whole texts are compared, not parts of them.
    for (const auto& entry : const_cast<CameraTest*>(this)->log().Entries())
      n += entry.text == text;
    return n;
  }

  HeadlessCameraFeeds feeds;
  // Declared after the feeds so that it is destroyed before them.
  ScopedService<CameraFeeds> scoped_feeds{&feeds};
  HeadlessPermissionRequester permission;
  ScopedService<PermissionRequester> scoped_permission{&permission};

  SceneObject* frame = nullptr;
  SceneObject* image = nullptr;
  RawImage* raw = nullptr;
  AspectRatioFitter* fitter = nullptr;
  DeviceCameraController* controller = nullptr;
};

}  // namespace hv::test
