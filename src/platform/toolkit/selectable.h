#pragma once

#include "platform/core/component.h"
#include "platform/toolkit/shown_changes.h"

namespace hv {

// Base of the controls the visitor presses. Interactable means this control's flag and every
// enclosing element group allow it.
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) {
    if (interactable != interactable_) ShownChanges::Note();
    interactable_ = interactable;
  }
  bool IsInteractable() const;

 private:
  bool interactable_ = true;
};

}  // namespace hv
