#pragma once

#include "platform/core/component.h"
#include "platform/toolkit/aspect_ratio_fitter.h"

namespace hv {

// Sets the mode of the aspect-ratio fitter on its object by the canvas's shape: a picture that
// covers a portrait screen may have to fit inside a landscape one to be seen whole.
class OrientedAspectMode : public Component {
  HV_KIND(OrientedAspectMode)

 public:
  using Mode = AspectRatioFitter::AspectMode;

  void SetModes(Mode portrait, Mode landscape);
  Mode ModeFor(bool landscape) const { return landscape ? landscape_ : portrait_; }

  void Apply();

 protected:
  void OnActivate() override { Apply(); }
  void OnLateFrame() override { Apply(); }

 private:
  Mode portrait_ = Mode::kNone;
  Mode landscape_ = Mode::kNone;
};

}  // namespace hv
