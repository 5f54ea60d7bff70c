#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/toolkit/element_group.h"

namespace hv {

// The first screen's splash: stays fully visible for `_displayTime` seconds, then fades out
// over `_fadeTime` seconds and stops blocking the pointer. It neither hides itself nor loads
// anything.
class Splashscreen : public Component {
  HV_KIND(Splashscreen)

 public:
  Ref<ElementGroup> _canvasGroup;
  float _displayTime = 0;
  float _fadeTime = 1;

 protected:
  void OnFirstFrame() override;
};

}  // namespace hv
