#pragma once

#include "platform/core/component.h"

namespace hv {

// Where the scene is heard from; a scene started on its own supplies one.
class AudioListener : public Component {
  HV_KIND(AudioListener)
};

}  // namespace hv
