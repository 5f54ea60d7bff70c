#include "viewers/hotspot_placement.h"

#include <cmath>

#include "platform/core/mathf.h"
#include "platform/core/rect.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlaps(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Yields a unit vector: yaw 90 with pitch 0 gives (1, 0, 0), and pitch 90 gives (0, 1, 0) whatever
// the yaw.
Vector3 HotspotPlacement::Direction(float yaw, float pitch) {
  const float y = Mathf::Radians(yaw);
  const float p = Mathf::Radians(pitch);
  return {std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
}

void HotspotPlacement::SetDirection(float yaw, float pitch) {
  direction_ = Direction(yaw, pitch);
  if (IsActiveAndEnabled()) Place();
}

void HotspotPlacement::SetAnchor(SceneObject* anchor, float distance) {
  anchor_ = anchor;
  anchor_distance_ = distance;
  if (IsActiveAndEnabled()) Place();
}

void HotspotPlacement::OnCreate() { scene_object().GetOrAddComponent<ElementGroup>(); }

void HotspotPlacement::OnActivate() { Place(); }

void HotspotPlacement::OnLateFrame() { Place(); }

void HotspotPlacement::Place() {
  auto* rect = scene_object().GetComponent<RectTransform>();
  const Camera* camera = Camera::Main();
  if (!rect || !camera) {
    SetShown(false);
    return;
  }
  // The sphere is centred on the camera, so only the direction matters, not the distance.
  const Vector3 screen = camera->WorldToScreenPoint(camera->position() + direction_);
  if (screen.z > 0) {
    const Vector2 centre = rect->screen_rect().center();
    rect->SetAnchoredPosition(rect->anchored_position() + (Vector2{screen.x, screen.y} - centre));
  }
  // After the element moved, since the anchor is its child.
  if (anchor_) {
    anchor_->transform().SetPosition(camera->position() + direction_ * anchor_distance_);
  }
  SetShown(screen.z > 0 && Overlaps(rect->screen_rect(), camera->pixel_rect()));
}

void HotspotPlacement::SetShown(bool shown) {
  on_screen_ = shown;
  auto* group = scene_object().GetOrAddComponent<ElementGroup>();
  group->SetAlpha(shown ? 1.0f : 0.0f);
  group->SetBlocksHits(shown);
  group->SetInteractable(shown);
}

}  // namespace hv
