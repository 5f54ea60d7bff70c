#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/static_event.h"
#include "platform/physics/collider.h"

namespace hv {

// The volume whose every entry is a strike of the bell: it passes each collider that enters
// its object's trigger collider to OnBellCollide.
class BellTrigger : public Component {
  HV_KIND(BellTrigger)

 public:
  static inline StaticEvent<Collider*> OnBellCollide{"BellTrigger.OnBellCollide"};

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTriggerEnter(Collider* other);

  Ref<Collider> trigger_;
};

}  // namespace hv
