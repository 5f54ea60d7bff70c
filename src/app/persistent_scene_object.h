#pragma once

#include "platform/core/component.h"

namespace hv {

// Keeps its scene object alive when scenes are replaced.
class PersistentSceneObject : public Component {
  HV_KIND(PersistentSceneObject)

 protected:
  void OnCreate() override;
};

}  // namespace hv
