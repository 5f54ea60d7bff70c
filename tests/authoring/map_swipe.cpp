#include "authoring/map_swipe.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"

namespace hv::test {

std::optional<Swipe> SwipeToShow(const SceneObject& element) {
  const auto* own = element.GetComponent<RectTransform>();
  if (!own) return std::nullopt;
  for (const SceneObject* up = element.parent(); up; up = up->parent()) {
    const auto* scroll = up->GetComponent<ScrollView>();
    if (!scroll || !scroll->IsActiveAndEnabled() || !scroll->viewport()) continue;
    const Rect view = scroll->viewport()->screen_rect();
    const Rect r = own->screen_rect();
    if (r.y >= view.y && r.y + r.height <= view.y + view.height) return std::nullopt;
    // A tenth of the view's height kept clear at each end, so that the finger stays on it.
    const float reach = view.height * 0.8f;
    const float move = std::clamp(view.center().y - r.center().y, -reach, reach);
    const float x = view.center().x;
    const float from = view.center().y - move / 2;
    return Swipe{{x, from}, {x, from + move}};
  }
  return std::nullopt;
}

void SwipeIntoView(const SceneObject& element, const std::function<void(const Swipe&)>& swipe) {
  for (int i = 0; i < 8; ++i) {
    const std::optional<Swipe> next = SwipeToShow(element);
    if (!next) return;
    swipe(*next);
  }
}

}  // namespace hv::test
