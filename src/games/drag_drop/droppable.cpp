#include "games/drag_drop/droppable.h"

#include <string>

#include "games/drag_drop/draggable.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/pointer_event_data.h"

namespace hv {

void Droppable::OnDrop(PointerEventData& data) {
  SceneObject* dragged = data.pointer_drag();
  Draggable* element = dragged ? dragged->GetComponent<Draggable>() : nullptr;
  // Refused, the drag end that follows finds the element still at rest and sends it home.
  if (element) Take(*element, *dragged);
}

void Droppable::OnPointerClick(PointerEventData&) {
  if (Draggable* element = Draggable::Selected()) element->DropSelectedOn(*this);
}

void Droppable::OnFirstFrame() {
  auto* label = scene_object().GetOrAddComponent<AccessibleLabel>();
  if (label->role() == AccessibleLabel::Role::kAuto) label->SetRole(AccessibleLabel::Role::kButton);
}

bool Droppable::Take(Draggable& element, const SceneObject& dragged) {
  Draggable* held = _draggedElement.get();
  if (!held) {
    Log::Info("Dropped " + dragged.name() + " on " + scene_object().name());
    element.AcceptElement(this);
    OnSuccessfullDrop.Raise(this, &element);
    return true;
  }
  if (held->_canBeDraggedAgain) {
    if (!element._droppedOn) {
      Log::Info("accept new and release old");
      held->SetCurrentState(Draggable::State::BeingReleased);
      element.AcceptElement(this);
      OnSuccessfullDrop.Raise(this, &element);
      return true;
    }
    if (element._canBeDraggedAgain) {
      Log::Info("swap");
      element.SwapBetweenDraggable(held);
      OnSuccessfullDrop.Raise(this, &element);
      return true;
    }
  }
  Log::Info("Can't drop " + dragged.ToString() + " on " + scene_object().name() + " because " +
            held->scene_object().name() + " is already there");
  return false;
}

}  // namespace hv
