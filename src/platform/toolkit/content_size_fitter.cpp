/*
 * Sets the element's width, height or both to the preferred size of its graphic, or to the
 * bounding box of its active children when it has no graphic. An unconstrained axis keeps its
 * current size.
 */
#include "platform/toolkit/content_size_fitter.h"

#include <algorithm>
#include <limits>

#include "platform/core/scene_object.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {
namespace {

// Bounding size of the active children's rectangles in the parent's local space.
Vector2 ChildrenExtent(const SceneObject& object) {
  // The bounds start inverted so that the first child replaces them. lowest() is needed because
  // min() is the smallest positive float, which would be wrong for children at negative
  // coordinates.
  float lo_x = std::numeric_limits<float>::max(), lo_y = lo_x;
  float hi_x = std::numeric_limits<float>::lowest(), hi_y = hi_x;
  bool any = false;
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    const SceneObject* child = object.child(i);
    if (child->destroyed() || !child->active_self()) continue;
    const auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    Vector3 p = rect->local_position();
    Rect r = rect->rect();
    // Children spanning -50..10 and 20..80 give a width of 130, gaps included.
    lo_x = std::min(lo_x, p.x + r.x);
    lo_y = std::min(lo_y, p.y + r.y);
    hi_x = std::max(hi_x, p.x + r.x + r.width);
    hi_y = std::max(hi_y, p.y + r.y + r.height);
    any = true;
  }
  return any ? Vector2{hi_x - lo_x, hi_y - lo_y} : Vector2{};
}

}  // namespace

void ContentSizeFitter::Fit() {
  if (!enabled()) return;
  auto* rect = scene_object().GetComponent<RectTransform>();
  if (!rect) return;
  if (horizontal_ == FitMode::kUnconstrained && vertical_ == FitMode::kUnconstrained) return;
  const Graphic* graphic = scene_object().GetComponent<Graphic>();
  Vector2 size = rect->size();
  // Width first: a text's preferred height depends on the width it wraps to.
  if (horizontal_ == FitMode::kPreferredSize) {
    size.x = graphic ? graphic->preferred_width() : ChildrenExtent(scene_object()).x;
    rect->SetSize(size);
  }
  if (vertical_ == FitMode::kPreferredSize) {
    size.y = graphic ? graphic->preferred_size().y : ChildrenExtent(scene_object()).y;
    // size.x still holds the width fitted above, so this call does not undo it.
    rect->SetSize(size);
  }
}

}  // namespace hv
