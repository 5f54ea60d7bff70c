#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/toolkit/pointer_handlers.h"

namespace hv {

class Draggable;
class SceneObject;

// A slot that holds at most one draggable. A drop on an empty slot is taken; on a held slot
// it replaces or swaps with the element there when both allow it, and is refused otherwise.
// A slot holds element E exactly when E's _droppedOn is that slot. A tap on the slot drops the
// selected element (Draggable::Selected) by the same rules.
class Droppable : public Component, public DropHandler, public PointerClickHandler {
  HV_KIND(Droppable)

 public:
  void OnDrop(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  // The drop of `element`, carried by `dragged`: true when the slot took it.
  bool Take(Draggable& element, const SceneObject& dragged);

  Ref<Draggable> _draggedElement;
  // After each drop that the slot took, or a swap.
  Event<Droppable*, Draggable*> OnSuccessfullDrop;

 protected:
  void OnFirstFrame() override;
};

}  // namespace hv
