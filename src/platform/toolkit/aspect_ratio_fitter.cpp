/*
 * Resizes the element to a width-to-height ratio on activation, in each late frame, and when the
 * mode or ratio is set while active. Two modes keep one side and derive the other; the parent
 * modes also re-anchor and reposition the element.
 */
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

void AspectRatioFitter::Fit() {
  // Written as !(ratio_ > 0) so that NaN is rejected along with zero and negatives.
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
      // A root is fitted to the screen; a parent without a RectTransform counts as zero-sized.
      if (SceneObject* p = scene_object().parent()) {
        auto* parent_rect = p->GetComponent<RectTransform>();
        parent = parent_rect ? parent_rect->size() : Vector2{};
      }
      float width = parent.x;
      float height = width / ratio_;
      bool too_tall = height > parent.y;
      // Full parent width is tried first. In a 200x100 parent with ratio 1 the height of 200 is
      // too tall, so fitting switches to 100x100 while enveloping keeps 200x200.
      if ((mode_ == AspectMode::kFitInParent) == too_tall) {
        height = parent.y;
        width = height * ratio_;
      }
      // Centred on the parent, as the fitted picture is meant to be, whatever its pivot.
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->SetSize({width, height});
      rect->SetAnchoredPosition(
          Vector2::Scale(rect->pivot() - Vector2{0.5f, 0.5f}, Vector2{width, height}));
      return;
    }
  }
}

}  // namespace hv
