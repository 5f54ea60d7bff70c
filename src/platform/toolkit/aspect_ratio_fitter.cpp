#include "platform/toolkit/aspect_ratio_fitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void AspectRatioFitter::SetMode(AspectMode mode) {
  mode_ = mode;
  if (IsActiveAndEnabled()) Fit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  ratio_ = ratio;
  if (IsActiveAndEnabled()) Fit();
}

void AspectRatioFitter::SetFocus(Vector2 focus) {
  if (!std::isfinite(focus.x) || !std::isfinite(focus.y)) return;
  focus_ = {std::clamp(focus.x, 0.0f, 1.0f), std::clamp(focus.y, 0.0f, 1.0f)};
  if (IsActiveAndEnabled()) Fit();
}

void AspectRatioFitter::Fit() {
  if (!enabled() || mode_ == AspectMode::kNone || !(ratio_ > 0) || std::isinf(ratio_)) return;
  auto* rect = scene_object().GetComponent<RectTransform>();
  if (!rect) return;
  Vector2 size = rect->size();
  switch (mode_) {
    case AspectMode::kNone:
      return;
    case AspectMode::kWidthControlsHeight:
      rect->SetSize({size.x, size.x / ratio_});
      return;
    case AspectMode::kHeightControlsWidth:
      rect->SetSize({size.y * ratio_, size.y});
      return;
    case AspectMode::kFitInParent:
    case AspectMode::kEnvelopeParent: {
      Vector2 parent = Screen::size();
      if (SceneObject* p = scene_object().parent()) {
        auto* parent_rect = p->GetComponent<RectTransform>();
        parent = parent_rect ? parent_rect->size() : Vector2{};
      }
      float width = parent.x;
      float height = width / ratio_;
      bool too_tall = height > parent.y;
      if ((mode_ == AspectMode::kFitInParent) == too_tall) {
        height = parent.y;
        width = height * ratio_;
      }
      // Centred on the parent, as the fitted picture is meant to be, whatever its pivot; an
      // envelope moves its focus towards the centre as far as it still covers the parent.
      Vector2 shift;
      if (mode_ == AspectMode::kEnvelopeParent) {
        const float room_x = std::max(0.0f, (width - parent.x) / 2);
        const float room_y = std::max(0.0f, (height - parent.y) / 2);
        shift = {std::clamp((0.5f - focus_.x) * width, -room_x, room_x),
                 std::clamp((0.5f - focus_.y) * height, -room_y, room_y)};
      }
      const Vector2 position =
          Vector2::Scale(rect->pivot() - Vector2{0.5f, 0.5f}, Vector2{width, height}) + shift;
      // Written only when it changes: every write counts as a change of the interface.
      if (rect->anchor_min() != Vector2{0.5f, 0.5f} || rect->anchor_max() != Vector2{0.5f, 0.5f}) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      }
      if (rect->size() != Vector2{width, height}) rect->SetSize({width, height});
      if (rect->anchored_position() != position) rect->SetAnchoredPosition(position);
      return;
    }
  }
}

}  // namespace hv
