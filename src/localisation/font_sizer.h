#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Text;

// Scales the font size of its object's text element by the "FontSize" choice and the
// "FontPercentage" of the preference store, always from the size the element was authored with.
class FontSizer : public Component {
  HV_KIND(FontSizer)

 public:
  float initial_font_size() const { return _initialFontSize; }

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  Ref<Text> _text;
  float _initialFontSize = 0;
};

}  // namespace hv
