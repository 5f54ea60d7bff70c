#pragma once

#include "platform/core/component.h"

namespace hv {

// Keeps its element over the whole height of its parent (the screen for a root) and as wide as
// the parent up to `max_aspect` × its height, centred: on a tablet or a wide portrait window a
// portrait interface stays a portrait column instead of being stretched apart.
//
// On a landscape canvas an element that is laid out for it (`lays_out_landscape`) fills its
// parent. One that is not keeps its portrait column of the portrait reference's height, scaled
// down so that all but its top `landscape_clear_top` units fit below that many units of the
// parent: it still works, smaller, under a header laid out for the landscape canvas.
class ColumnFitter : public Component {
  HV_KIND(ColumnFitter)

 public:
  // Width over height; a tablet's 3:4 by default.
  static constexpr float kDefaultMaxAspect = 0.75f;

  float max_aspect() const { return max_aspect_; }
  void SetMaxAspect(float aspect);
  bool lays_out_landscape() const { return lays_out_landscape_; }
  void SetLaysOutLandscape(bool lays_out);
  float landscape_clear_top() const { return landscape_clear_top_; }
  void SetLandscapeClearTop(float units);

  void Fit();

 protected:
  void OnActivate() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  float max_aspect_ = kDefaultMaxAspect;
  bool lays_out_landscape_ = false;
  float landscape_clear_top_ = 0;
};

}  // namespace hv
