/*
 * Decides what happens to an element let go over a slot, keeping at most one element bound to it
 * and raising OnSuccessfullDrop once the links are updated.
 */
#include "games/drag_drop/droppable.h"

#include <string>

#include "games/drag_drop/draggable.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/toolkit/pointer_event_data.h"

namespace hv {

void Droppable::OnDrop(PointerEventData& data) {
  SceneObject* dragged = data.pointer_drag();
  Draggable* element = dragged ? dragged->GetComponent<Draggable>() : nullptr;
  if (!element) return;
  Draggable* held = _draggedElement.get();
  if (!held) {
    Log::Info("Dropped " + dragged->name() + " on " + scene_object().name());
    element->AcceptElement(this);
    OnSuccessfullDrop.Raise(this, element);
    return;
  }
  if (held->_canBeDraggedAgain) {
    // An element coming from no slot pushes the held one home; releasing that one first unbinds it
    // from this slot before the newcomer binds.
    if (!element->_droppedOn) {
      Log::Info("accept new and release old");
      held->SetCurrentState(Draggable::State::BeingReleased);
      element->AcceptElement(this);
      OnSuccessfullDrop.Raise(this, element);
      return;
    }
    // Both sit in slots and can move again, so they trade places and neither goes home.
    if (element->_canBeDraggedAgain) {
      Log::Info("swap");
      element->SwapBetweenDraggable(held);
      OnSuccessfullDrop.Raise(this, element);
      return;
    }
  }
  // The drag end that follows finds the element still at rest and sends it home.
  Log::Info("Can't drop " + dragged->ToString() + " on " + scene_object().name() + " because " +
            held->scene_object().name() + " is already there");
}

}  // namespace hv
