#include "platform/toolkit/oriented_camera_framing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/mathf.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void OrientedCameraFraming::SetCamera(Camera* camera, Vector3 target, Vector2 half_extent,
                                      Insets insets) {
  camera_ = camera;
  portrait_position_ = camera ? camera->scene_object().transform().position() : Vector3{};
  target_ = target;
  half_extent_ = half_extent;
  insets_ = insets;
  applied_.reset();
  if (IsActiveAndEnabled()) Apply();
}

float OrientedCameraFraming::FittingDistance(Vector2 half_extent, float aspect,
                                             float field_of_view) {
  const float half_height = std::tan(Mathf::Radians(field_of_view) * 0.5f);
  if (!(half_height > 0) || !(aspect > 0)) return 0;
  return std::max(half_extent.x / (half_height * aspect), half_extent.y / half_height);
}

void OrientedCameraFraming::Apply() {
  Camera* camera = camera_.get();
  if (!camera || !enabled()) return;
  Transform& transform = camera->scene_object().transform();
  if (!OrientedPlacement::CanvasIsLandscape()) {
    // Back to the whole screen only after a landscape framing: a portrait run never moves it.
    if (applied_) {
      camera->SetViewport(std::nullopt);
      transform.SetPosition(portrait_position_);
      applied_.reset();
    }
    return;
  }
  const auto* rect = scene_object().GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->screen_rect();
  const Rect view{area.x + insets_.left, area.y + insets_.bottom,
                  area.width - insets_.left - insets_.right,
                  area.height - insets_.bottom - insets_.top};
  if (applied_ == view || !(view.width > 0) || !(view.height > 0)) return;
  camera->SetViewport(view);
  const float distance =
      FittingDistance(half_extent_, view.width / view.height, camera->drawn_field_of_view());
  transform.SetPosition(target_ - camera->forward() * distance);
  applied_ = view;
}

}  // namespace hv
