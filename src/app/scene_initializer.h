#pragma once

#include "platform/core/component.h"

namespace hv {

// Lets a scene run alone (it then brings the input event system and the audio listener) and
// makes a scene loaded beside others start hidden.
class SceneInitializer : public Component {
  HV_KIND(SceneInitializer)

 protected:
  void OnActivate() override;
};

}  // namespace hv
