#include "camera/device_camera_controller.h"

#include "platform/core/quaternion.h"
#include "platform/core/scene_object.h"
#include "platform/media/camera_feeds.h"
#include "platform/media/permission_requester.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

namespace {

// Below this width a feed has not delivered its real size yet.
constexpr int kReadyWidth = 100;
constexpr int kRequestedFps = 60;

}  // namespace

void DeviceCameraController::OnCreate() {
  if (SceneObject* parent = scene_object().parent()) {
    _imageParent = parent->GetComponent<RectTransform>();
  }
  // Each of these lookups may find nothing, so later uses test the reference first.
  _rawImage = scene_object().GetComponent<RawImage>();
  _imageFitter = scene_object().GetComponent<AspectRatioFitter>();
  if (_imageFitter) _imageFitter->SetMode(AspectRatioFitter::AspectMode::kEnvelopeParent);
}

void DeviceCameraController::OnActivate() {
  // A scene loaded beside the one the visitor is in must not start the camera.
  if (Engine::Current().scenes().active_scene() != scene_object().scene()) return;
  CameraPermissionRequest();
}

void DeviceCameraController::OnDeactivate() {
  // The active pointer is kept, so that opening the scene again can play the same feed.
  if (_activeCameraTexture && _activeCameraTexture->is_playing()) _activeCameraTexture->Stop();
}

bool DeviceCameraController::CheckPermission() const {
  return PermissionRequester::Current()->HasPermission(CAMERA_PERMISSION);
}

void DeviceCameraController::CameraPermissionRequest() {
  // Opening the scene again restarts the feed that was shown.
  if (CheckPermission() && _activeCameraTexture) _activeCameraTexture->Play();
  // The answer may arrive after this component is gone, so the callbacks hold a Ref and test it
  // instead of using a plain pointer.
  Ref<DeviceCameraController> self = this;
  PermissionRequester::Current()->RequestPermissions(
      {CAMERA_PERMISSION},
      [self](const std::string&) {
        if (self) self->_isCameraAuthorized = true;
      },
      [self](const std::string&) {
        if (self) self->_isCameraAuthorized = false;
      });
}

void DeviceCameraController::InitCamera() {
  if (_isInit) return;
  Log::Info("Init camera...");
  const std::vector<CameraDevice> devices = CameraFeeds::Current()->devices();
  // _isInit stays false here, so OnFrame tries again on the next frame and picks up a camera that
  // appears later.
  if (devices.empty()) {
    Log::Info("No devices cameras found");
    return;
  }
  // The last device is taken as the front camera and the first as the back one. With a single
  // camera both are the same device.
  _frontCameraDevice = devices.back();
  _backCameraDevice = devices.front();
  // The feed is asked for in the camera's own landscape orientation.
  const int width = Screen::pixel_height();
  // On a portrait screen of 1080 by 1920 this asks for 1920 by 1080.
  const int height = Screen::pixel_width();
  _frontCameraTexture =
      CameraFeeds::Current()->MakeTexture(_frontCameraDevice.name, width, height, kRequestedFps);
  _backCameraTexture =
      CameraFeeds::Current()->MakeTexture(_backCameraDevice.name, width, height, kRequestedFps);
  _frontCameraTexture->SetFilterMode(CameraTexture::FilterMode::kTrilinear);
  _backCameraTexture->SetFilterMode(CameraTexture::FilterMode::kTrilinear);
  SetActiveCamera(_backCameraTexture.get());
  _isInit = true;
}

void DeviceCameraController::SetActiveCamera(CameraTexture* cameraToUse) {
  // The old feed stops before the new one plays. Passing null leaves no active feed, and OnFrame
  // then does nothing.
  if (_activeCameraTexture) _activeCameraTexture->Stop();
  _activeCameraTexture = cameraToUse;
  _activeCameraDevice = {};
  if (cameraToUse == nullptr) return;
  // The device is found by name because OnFrame needs its facing; without a match the cleared
  // device stays.
  for (const CameraDevice& device : CameraFeeds::Current()->devices()) {
    if (device.name == cameraToUse->device_name()) {
      _activeCameraDevice = device;
      break;
    }
  }
  if (_rawImage) _rawImage->SetTexture(cameraToUse);
  cameraToUse->Play();
}

void DeviceCameraController::SwitchCamera() {
  // With no active feed this picks the front one. Before InitCamera both feeds are null, so
  // nothing starts.
  SetActiveCamera(_activeCameraTexture == _frontCameraTexture.get() ? _backCameraTexture.get()
                                                                    : _frontCameraTexture.get());
}

void DeviceCameraController::SwitchToFront() {
  if (_activeCameraTexture != _frontCameraTexture.get()) SetActiveCamera(_frontCameraTexture.get());
}

void DeviceCameraController::SwitchToBack() {
  if (_activeCameraTexture != _backCameraTexture.get()) SetActiveCamera(_backCameraTexture.get());
}

void DeviceCameraController::OnFrame() {
  if (!_isInit) {
    if (_isCameraAuthorized) InitCamera();
    return;
  }
  if (_activeCameraTexture == nullptr) return;
  if (_activeCameraTexture->width() < kReadyWidth) {
    Log::Info("Still waiting another frame for correct info...");
    return;
  }

  _rotationVector.z = static_cast<float>(-_activeCameraTexture->video_rotation_angle());
  RectTransform* image = _rawImage ? _rawImage->rect_transform() : nullptr;
  if (image) image->scene_object().transform().SetLocalRotation(Quaternion::Euler(_rotationVector));

  const float aspect = static_cast<float>(_activeCameraTexture->width()) /
                       static_cast<float>(_activeCameraTexture->height());
  if (_imageFitter) _imageFitter->SetAspectRatio(aspect);

  if (_rotationVector.z == 90 || _rotationVector.z == -90) {
    // The proportions of the area the picture covers: the screen's when it fills the screen,
    // its parent's (the selfie's viewfinder) when it does not, or a band stays uncovered.
    float s =
        static_cast<float>(Screen::pixel_width()) / static_cast<float>(Screen::pixel_height());
    if (_imageParent) {
      const Vector2 area = _imageParent->size();
      if (area.x > 0 && area.y > 0) s = area.x / area.y;
    }
    float k = s;
    if (aspect < 1 / s) {
      if (_imageFitter) _imageFitter->SetMode(AspectRatioFitter::AspectMode::kFitInParent);
      k = 1 / s;
    } else if (_imageFitter) {
      _imageFitter->SetMode(AspectRatioFitter::AspectMode::kEnvelopeParent);
    }
    if (image) image->scene_object().transform().SetLocalScale({k, k, k});
  }

  if (_rawImage) {
    _rawImage->SetUvRect(_activeCameraTexture->video_vertically_mirrored() ? _fixedRect
                                                                           : _defaultRect);
  }
  if (_imageParent) {
    _imageParent->scene_object().transform().SetLocalScale(
        _activeCameraDevice.is_front_facing ? _fixedScale : _defaultScale);
  }
}

}  // namespace hv
