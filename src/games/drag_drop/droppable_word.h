#pragma once

#include <cstdint>

#include "games/drag_drop/droppable.h"

namespace hv {

// A slot that expects the word element whose _id is _slotId.
class DroppableWord : public Droppable {
  HV_KIND(DroppableWord)

 public:
  // False for an empty slot or one holding anything but its own word.
  bool IsValid() const;
  // Sends the held element home at once and empties the slot.
  void Reset();

  std::int32_t _slotId = 0;
};

}  // namespace hv
