#include "platform/toolkit/graphic.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/shown_changes.h"

namespace hv {

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  if ((color_.a > 0) != (color.a > 0)) ShownChanges::Note();
  color_ = color;
  SetVerticesDirty();
}

RectTransform* Graphic::rect_transform() const {
  return scene_object().GetComponent<RectTransform>();
}

}  // namespace hv
