/*
 * Copies the element's screen rectangle to the camera's viewport; without a camera or a
 * RectTransform nothing is set and the earlier viewport stays.
 */
#include "platform/toolkit/camera_viewport.h"

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void CameraViewport::SetCamera(Camera* camera) {
  camera_ = camera;
  Apply();
}

void CameraViewport::Apply() {
  Camera* camera = camera_.get();
  const auto* rect = scene_object().GetComponent<RectTransform>();
  if (camera && rect) camera->SetViewport(rect->screen_rect());
}

}  // namespace hv
