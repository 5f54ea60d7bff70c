#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Camera;

// Makes a camera draw inside its element's rectangle, following it as the screen changes shape:
// a 3D view between a screen's bars. The camera's taps and projections follow too.
class CameraViewport : public Component {
  HV_KIND(CameraViewport)

 public:
  void SetCamera(Camera* camera);
  // Hands the element's rectangle to the camera now.
  void Apply();

 protected:
  void OnActivate() override { Apply(); }
  void OnFrame() override { Apply(); }
  void OnLateFrame() override { Apply(); }

 private:
  Ref<Camera> camera_;
};

}  // namespace hv
