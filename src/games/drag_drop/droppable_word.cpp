/*
 * Checks a word slot's answer by id and puts its word back.
 */
#include "games/drag_drop/droppable_word.h"

#include "games/drag_drop/draggable_word.h"

namespace hv {

bool DroppableWord::IsValid() const {
  const auto* word = dynamic_cast<const DraggableWord*>(_draggedElement.get());
  return word && word->_id == _slotId;
}

void DroppableWord::Reset() {
  Draggable* element = _draggedElement.get();
  if (!element) return;
  element->ResetElement();
  // ResetElement frees the slot only if the element's _droppedOn is this one.
  _draggedElement = nullptr;
}

}  // namespace hv
