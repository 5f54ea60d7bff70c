#include "authoring/bundle/picture_point.h"

#include <algorithm>

#include "platform/core/scene_changes.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"

namespace hv {
namespace {

// Whether a scroll view moves the picture inside a viewport other than itself.
bool Scrolls(const RectTransform& picture) {
  for (const SceneObject* up = picture.scene_object().parent(); up; up = up->parent()) {
    const auto* scroll = up->GetComponent<ScrollView>();
    if (scroll && scroll->IsActiveAndEnabled() && scroll->content() == &picture &&
        scroll->viewport() != &picture) {
      return true;
    }
  }
  return false;
}

}  // namespace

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
  Vector2 wanted{area.x + point_.x * area.width, area.y + point_.y * area.height};
  // A picture that covers its area may lose its edges: the element then stays whole inside the
  // area the picture shows in. Placed from its own parent's corner, which need not be the
  // screen's.
  // One that scrolls takes its elements out of view with it: they are brought back by scrolling.
  const SceneObject* holder = picture->scene_object().parent();
  if (holder && !Scrolls(*picture)) {
    if (const auto* shown = holder->GetComponent<RectTransform>()) {
      const Rect r = shown->screen_rect();
      const Vector2 half = own->size() * 0.5f;
      if (r.width >= 2 * half.x)
        wanted.x = std::clamp(wanted.x, r.x + half.x, r.x + r.width - half.x);
      if (r.height >= 2 * half.y)
        wanted.y = std::clamp(wanted.y, r.y + half.y, r.y + r.height - half.y);
    }
  }
  if (const SceneObject* parent = scene_object().parent()) {
    if (const auto* frame = parent->GetComponent<RectTransform>()) {
      const Rect r = frame->screen_rect();
      wanted = wanted - Vector2{r.x, r.y};
    }
  }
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
