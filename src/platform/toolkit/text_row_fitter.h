#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Text;

// Grows a row (a button, a toggle, a heading) to the height its text needs once the visitor's
// text is larger than designed, so that a long label wraps onto more lines instead of running
// out of its box; at the designed size the row keeps its authored height. One edge stays where
// it is; the text's own box should stretch with the row or keep to the other edge.
class TextRowFitter : public Component {
  HV_KIND(TextRowFitter)

 public:
  // Applies the fit now; also done at activation and after every frame's ticks.
  void Fit();

  Ref<Text> _text;
  // The authored height, the least the row takes.
  float _minHeight = 0;
  // Kept between the text and the row's edges, above and below, on top of the text's lines.
  float _padding = 0;
  // Further room below the text, for controls under it (a panel's buttons).
  float _below = 0;
  // Which edge stays where it is as the row grows: the top, or else the bottom.
  bool _keepTop = true;

 protected:
  void OnActivate() override { Fit(); }
  void OnLateFrame() override { Fit(); }
};

}  // namespace hv
