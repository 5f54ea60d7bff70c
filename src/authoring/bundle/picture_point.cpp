#include "authoring/bundle/picture_point.h"

#include "platform/core/scene_changes.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void PicturePoint::Follow(RectTransform* picture, Vector2 point) {
  picture_ = picture;
  point_ = point;
  Place();
}

void PicturePoint::Place() {
  RectTransform* picture = picture_.get();
  auto* own = scene_object().GetComponent<RectTransform>();
  if (!picture || !own) return;
  const Rect area = picture->screen_rect();
  const Vector2 wanted{area.x + point_.x * area.width, area.y + point_.y * area.height};
  if (own->anchor_min() != Vector2{0, 0} || own->anchor_max() != Vector2{0, 0} ||
      own->pivot() != Vector2{0.5f, 0.5f}) {
    own->SetAnchors({0, 0}, {0, 0});
    own->SetPivot({0.5f, 0.5f});
  }
  if (own->anchored_position() != wanted) own->SetAnchoredPosition(wanted);
  // Counted after its own move, which changes nothing it follows.
  placed_at_ = SceneChanges::count();
}

void PicturePoint::OnLateFrame() {
  if (placed_at_ != SceneChanges::count()) Place();
}

}  // namespace hv
