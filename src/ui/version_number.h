#pragma once

#include "platform/core/component.h"

namespace hv {

// Shows "v" and the application's version in the text element of its object.
class VersionNumber : public Component {
  HV_KIND(VersionNumber)

 protected:
  void OnFirstFrame() override;
};

}  // namespace hv
