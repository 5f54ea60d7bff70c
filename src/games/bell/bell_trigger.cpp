/*
 * Relays entries into the object's own collider to the static OnBellCollide event that its
 * instances share, listening from activation until deactivation.
 */
#include "games/bell/bell_trigger.h"

#include "platform/core/scene_object.h"
#include "platform/system/log.h"

namespace hv {

void BellTrigger::OnActivate() {
  trigger_ = scene_object().GetComponent<Collider>();
  Collider* trigger = trigger_.get();
  if (!trigger) {
    Log::Warning("BellTrigger on " + scene_object().name() + ": no collider to watch");
    return;
  }
  trigger->OnTriggerEnter.Subscribe(this, &BellTrigger::OnTriggerEnter);
}

void BellTrigger::OnDeactivate() {
  // Null when OnActivate found no collider; there is then no subscription to remove.
  if (Collider* trigger = trigger_.get()) {
    trigger->OnTriggerEnter.Unsubscribe(this, &BellTrigger::OnTriggerEnter);
  }
}

void BellTrigger::OnTriggerEnter(Collider* other) {
  if (OnBellCollide.HasSubscribers()) OnBellCollide.Raise(other);
}

}  // namespace hv
