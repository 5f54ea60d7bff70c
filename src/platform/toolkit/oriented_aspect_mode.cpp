#include "platform/toolkit/oriented_aspect_mode.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/oriented_placement.h"

namespace hv {

void OrientedAspectMode::SetModes(Mode portrait, Mode landscape) {
  portrait_ = portrait;
  landscape_ = landscape;
  if (IsActiveAndEnabled()) Apply();
}

void OrientedAspectMode::Apply() {
  if (!enabled()) return;
  auto* fitter = scene_object().GetComponent<AspectRatioFitter>();
  const Mode mode = ModeFor(OrientedPlacement::CanvasIsLandscape());
  // Set only when it changes: the fitter refits at once.
  if (fitter && fitter->mode() != mode) fitter->SetMode(mode);
}

}  // namespace hv
