#pragma once

#include "platform/core/component.h"

namespace hv {

// A diagnostics overlay with the accelerometer's reading, shown only when switched on.
class DebugInput : public Component {
  HV_KIND(DebugInput)

 public:
  bool _accelerometer = false;

 protected:
  void OnOverlay(Overlay& overlay) override;
};

}  // namespace hv
