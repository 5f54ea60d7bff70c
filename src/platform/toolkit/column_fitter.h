#pragma once

#include "platform/core/component.h"

namespace hv {

// Keeps its element over the whole height of its parent (the screen for a root) and as wide as
// the parent up to `max_aspect` × its height, centred: on a wide screen (a desktop, a phone held
// sideways) a portrait interface stays a portrait column instead of being stretched apart.
class ColumnFitter : public Component {
  HV_KIND(ColumnFitter)

 public:
  // Width over height; a tablet's 3:4 by default.
  static constexpr float kDefaultMaxAspect = 0.75f;

  float max_aspect() const { return max_aspect_; }
  void SetMaxAspect(float aspect);

  void Fit();

 protected:
  void OnActivate() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  float max_aspect_ = kDefaultMaxAspect;
};

}  // namespace hv
