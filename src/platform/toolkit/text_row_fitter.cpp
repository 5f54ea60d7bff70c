#include "platform/toolkit/text_row_fitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/row_layout.h"
#include "platform/toolkit/text.h"

namespace hv {

void TextRowFitter::Fit() {
  auto* own = scene_object().GetComponent<RectTransform>();
  const Text* text = _text.get();
  if (!own || !text) return;
  const Vector2 size = own->size();
  float height = _minHeight;
  if (Text::text_scale() > 1) {
    // The text's box spans the row's height less what the row keeps around it.
    const float lines = text->preferred_size().y;
    height = std::max(_minHeight, std::ceil(lines + 2 * _padding + _below));
  }
  if (std::abs(size.y - height) < 0.5f) return;
  const Vector2 pivot = own->pivot();
  const float shift = _keepTop ? (size.y - height) * (1 - pivot.y) : (height - size.y) * pivot.y;
  own->SetAnchoredPosition(own->anchored_position() + Vector2{0, shift});
  own->SetSize({size.x, height});
  // The rows around it make room at once, not a frame later: a tap lands where it was aimed.
  for (SceneObject* above = scene_object().parent(); above; above = above->parent()) {
    if (auto* layout = above->GetComponent<RowLayout>()) layout->Arrange();
  }
}

}  // namespace hv
