#include "authoring/scenes/panel_trigger_animation.h"

#include "platform/toolkit/animator.h"
#include "platform/toolkit/element_group.h"

namespace hv {

void PanelTriggerAnimation::OnActivate() {
  Animator* animator = _animator.get();
  if (!animator) return;
  animator->OnTrigger.Subscribe(this, &PanelTriggerAnimation::Play);
  // Shown again: the state the triggers left it in.
  Play(animator->last_trigger());
}

void PanelTriggerAnimation::OnDeactivate() {
  if (Animator* animator = _animator.get()) {
    animator->OnTrigger.Unsubscribe(this, &PanelTriggerAnimation::Play);
  }
}

void PanelTriggerAnimation::Play(std::string trigger) {
  if (trigger == _openTrigger) {
    open_ = true;
  } else if (trigger == _closeTrigger || trigger.empty()) {
    open_ = false;
  }
  Apply();
}

void PanelTriggerAnimation::Apply() {
  ElementGroup* group = _group.get();
  if (!group) return;
  group->SetAlpha(open_ ? 1.0f : 0.0f);
  group->SetInteractable(open_);
  group->SetBlocksHits(open_);
}

}  // namespace hv
