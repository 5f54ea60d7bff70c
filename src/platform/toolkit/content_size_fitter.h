#pragma once

#include "platform/core/component.h"

namespace hv {

// Sizes its element to what its content needs: the preferred size of the element's graphic,
// or else the extent of its active children.
class ContentSizeFitter : public Component {
  HV_KIND(ContentSizeFitter)

 public:
  enum class FitMode { kUnconstrained, kPreferredSize };

  FitMode horizontal_fit() const { return horizontal_; }
  void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
  FitMode vertical_fit() const { return vertical_; }
  void SetVerticalFit(FitMode mode) { vertical_ = mode; }

  // Applies the fit now; fitters also apply at activation and after every frame's ticks.
  void Fit();

 protected:
  void OnActivate() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  FitMode horizontal_ = FitMode::kUnconstrained;
  FitMode vertical_ = FitMode::kUnconstrained;
};

}  // namespace hv
