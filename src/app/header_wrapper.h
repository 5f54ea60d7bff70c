#pragma once

#include "platform/core/component.h"

namespace hv {

// Lets buttons in scenes other than the header's send the visitor back to the map.
class HeaderWrapper : public Component {
  HV_KIND(HeaderWrapper)

 public:
  // Nothing without a live header.
  void ReturnToMap();
};

}  // namespace hv
