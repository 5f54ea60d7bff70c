#include "authoring/panel_trigger_animation.h"

#include "platform/toolkit/animator.h"
#include "platform/toolkit/element_group.h"

namespace hv {

void PanelTriggerAnimation::Apply() {
  Animator* animator = _animator.get();
  ElementGroup* group = _group.get();
  if (!animator || !group) return;
  const std::string last = animator->last_trigger();
  if (last == _openTrigger) {
    open_ = true;
  } else if (last == _closeTrigger || last.empty()) {
    open_ = false;
  }
  group->SetAlpha(open_ ? 1.0f : 0.0f);
  group->SetInteractable(open_);
  group->SetBlocksHits(open_);
}

}  // namespace hv
