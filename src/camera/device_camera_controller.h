#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/rect.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/media/camera_device.h"
#include "platform/media/camera_texture.h"

namespace hv {

class AspectRatioFitter;
class RawImage;
class RectTransform;

// Shows the live picture of the device's back or front camera on the raw image of its object
// and keeps it upright, mirrored and sized as the feed reports its rotation and mirroring. The
// object's parent is the frame the picture fills; it is mirrored for a front camera. The
// permission is asked for each time the scene is opened, and the feed stops when it is hidden.
class DeviceCameraController : public Component {
  HV_KIND(DeviceCameraController)

 public:
  // Shows and plays `cameraToUse`.
  void SetActiveCamera(CameraTexture* cameraToUse);
  // The other camera than the active one.
  void SwitchCamera();
  // That camera, unless it is already the active one.
  void SwitchToFront();
  void SwitchToBack();

  static constexpr const char* CAMERA_PERMISSION = "android.permission.CAMERA";

  // The state, for diagnostics and tests.
  bool IsInit() const { return _isInit; }
  bool IsCameraAuthorized() const { return _isCameraAuthorized; }
  CameraTexture* FrontCameraTexture() const { return _frontCameraTexture.get(); }
  CameraTexture* BackCameraTexture() const { return _backCameraTexture.get(); }
  CameraTexture* ActiveCameraTexture() const { return _activeCameraTexture; }
  const CameraDevice& ActiveCameraDevice() const { return _activeCameraDevice; }
  // In degrees; only z changes.
  Vector3 RotationVector() const { return _rotationVector; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

 private:
  void InitCamera();
  bool CheckPermission() const;
  void CameraPermissionRequest();

  Ref<RectTransform> _imageParent;
  Ref<RawImage> _rawImage;
  Ref<AspectRatioFitter> _imageFitter;

  CameraDevice _frontCameraDevice;
  CameraDevice _backCameraDevice;
  CameraDevice _activeCameraDevice;
  std::unique_ptr<CameraTexture> _frontCameraTexture;
  std::unique_ptr<CameraTexture> _backCameraTexture;
  CameraTexture* _activeCameraTexture = nullptr;  // one of the two above

  Vector3 _rotationVector{0, 0, 0};
  static constexpr Rect _defaultRect{0, 0, 1, 1};
  static constexpr Rect _fixedRect{0, 1, 1, -1};
  static constexpr Vector3 _defaultScale{1, 1, 1};
  static constexpr Vector3 _fixedScale{-1, 1, 1};

  bool _isInit = false;
  bool _isCameraAuthorized = false;
};

}  // namespace hv
