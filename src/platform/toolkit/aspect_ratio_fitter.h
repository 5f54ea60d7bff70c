#pragma once

#include "platform/core/component.h"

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

  void Fit();

 protected:
  void OnActivate() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  AspectMode mode_ = AspectMode::kNone;
  float ratio_ = 1;
};

}  // namespace hv
