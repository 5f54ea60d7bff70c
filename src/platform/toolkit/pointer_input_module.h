#pragma once

#include "platform/core/component.h"

namespace hv {

// The standard pointer and touch input: an input event system reads the pointer only while
// its object carries an active one of these.
class PointerInputModule : public Component {
  HV_KIND(PointerInputModule)
};

}  // namespace hv
