/*
 * Converts between screen points and world space for a perspective camera and keeps the shared
 * list of active ones. Both conversions start from pixel_rect and drawn_field_of_view, so they
 * undo each other only while viewport, angle and transform stay the same. Cameras join the list on
 * activation and leave it on deactivation, and Main searches it in that order.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/mathf.h"
#include "platform/core/scene_object.h"
#include "platform/render/canvas_scaler.h"
#include "platform/render/screen.h"

namespace hv {
namespace {

// Active cameras in activation order. Deactivation always precedes destruction, so nothing
// here outlives its camera.
std::vector<Camera*>& ActiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Vector3 Camera::position() const { return scene_object().transform().position(); }
Quaternion Camera::rotation() const { return scene_object().transform().rotation(); }
Vector3 Camera::forward() const { return scene_object().transform().forward(); }

void Camera::SetFieldOfView(float degrees) {
  // Must come before the clamp, which would let NaN through into every later tangent.
  if (!std::isfinite(degrees)) return;
  field_of_view_ = std::clamp(degrees, 1e-3f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
  if (distance > 0 && std::isfinite(distance)) near_clip_plane_ = distance;
}

// Keeps the horizontal extent of a 9:16 view by growing the tangent of the half angle by reference
// / aspect. At 60 degrees and an aspect of 0.45, the tangent goes from 0.577 to 0.722, which gives
// about 71.6 degrees.
float Camera::drawn_field_of_view() const {
  const Rect view = pixel_rect();
  constexpr float kReference = static_cast<float>(CanvasScaler::kReferenceWidth) /
                               static_cast<float>(CanvasScaler::kReferenceHeight);
  const float aspect = view.width / view.height;
  if (!(aspect < kReference)) return field_of_view_;
  const float half = std::tan(Mathf::Radians(field_of_view_) * 0.5f) * kReference / aspect;
  return std::min(179.0f, Mathf::Degrees(2.0f * std::atan(half)));
}

Rect Camera::pixel_rect() const {
  if (viewport_ && viewport_->width > 0 && viewport_->height > 0) return *viewport_;
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Ray Camera::ScreenPointToRay(Vector2 screen_point) const {
  const Rect view = pixel_rect();
  const float width = view.width;
  const float height = view.height;
  // -1..1 across the view on each axis.
  const float nx = (screen_point.x - view.x) / width * 2.0f - 1.0f;
  const float ny = (screen_point.y - view.y) / height * 2.0f - 1.0f;
  const float half_height = std::tan(Mathf::Radians(drawn_field_of_view()) * 0.5f);
  // The point at depth 1 along the ray. The angle is vertical, so x also takes the aspect: on a
  // 1080 by 1920 view at 60 degrees, the middle of the right edge gives (0.325, 0, 1).
  const Vector3 local{nx * half_height * (width / height), ny * half_height, 1.0f};
  const Quaternion turn = rotation();
  // The start needs the direction before it is normalised: its depth is 1, so scaling by the near
  // distance lands on the near plane.
  return {position() + turn * (local * near_clip_plane_), (turn * local).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world_point) const {
  const Rect view = pixel_rect();
  const float width = view.width;
  const float height = view.height;
  const Vector3 local = Quaternion::Inverse(rotation()) * (world_point - position());
  // A point in the camera's own plane has no projection; a tiny depth of the same sign keeps
  // the result finite, far off the screen.
  constexpr float kMinDepth = 1e-6f;
  const float depth = std::abs(local.z) >= kMinDepth ? local.z : std::copysign(kMinDepth, local.z);
  const float half_height = std::tan(Mathf::Radians(drawn_field_of_view()) * 0.5f);
  const float nx = local.x / (depth * half_height * (width / height));
  const float ny = local.y / (depth * half_height);
  // The depth returned is the real one, not the substitute used for dividing, so callers can still
  // test its sign.
  return {view.x + (nx + 1.0f) * 0.5f * width, view.y + (ny + 1.0f) * 0.5f * height, local.z};
}

Camera* Camera::Main() {
  for (Camera* camera : ActiveCameras()) {
    if (camera->main_camera_) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::AllActive() { return ActiveCameras(); }

void Camera::OnActivate() { ActiveCameras().push_back(this); }

// The remaining cameras keep their order, which Main and AllActive depend on.
void Camera::OnDeactivate() { std::erase(ActiveCameras(), this); }

}  // namespace hv
