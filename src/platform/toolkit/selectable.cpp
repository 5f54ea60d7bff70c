/*
 * A control is interactable only while its own flag, its active state and its element groups all
 * allow it.
 */
#include "platform/toolkit/selectable.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/element_group.h"

namespace hv {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() &&
         ElementGroup::EffectiveInteractable(scene_object());
}

}  // namespace hv
