#pragma once

#include "platform/core/component.h"
#include "platform/core/vector2.h"

namespace hv {

// Keeps its element at a width-to-height ratio, adjusting one side or fitting the parent.
class AspectRatioFitter : public Component {
  HV_KIND(AspectRatioFitter)

 public:
  enum class AspectMode {
    kNone,
    kWidthControlsHeight,
    kHeightControlsWidth,
    kFitInParent,     // as large as fits inside the parent
    kEnvelopeParent,  // as small as covers the parent
  };

  AspectMode mode() const { return mode_; }
  void SetMode(AspectMode mode);
  // Width over height; values that are not positive are ignored by the fit.
  float aspect_ratio() const { return ratio_; }
  void SetAspectRatio(float ratio);
  // The point of the element (a fraction of it from its bottom-left corner) that an envelope
  // keeps as near the parent's centre as covering allows; the centre by default.
  Vector2 focus() const { return focus_; }
  void SetFocus(Vector2 focus);

  void Fit();

 protected:
  void OnActivate() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  AspectMode mode_ = AspectMode::kNone;
  float ratio_ = 1;
  Vector2 focus_{0.5f, 0.5f};
};

}  // namespace hv
