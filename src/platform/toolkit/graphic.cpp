/*
 * Marks geometry dirty only when the colour really changes, so setting the same colour again asks
 * for no rebuild.
 */
#include "platform/toolkit/graphic.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  SetVerticesDirty();
}

RectTransform* Graphic::rect_transform() const {
  return scene_object().GetComponent<RectTransform>();
}

}  // namespace hv
