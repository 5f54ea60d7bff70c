#pragma once

#include <cstdint>
#include <string>

#include "games/drag_drop/draggable.h"

namespace hv {

// A draggable that carries an answer id for the word slots to compare.
class DraggableWord : public Draggable {
  HV_KIND(DraggableWord)

 public:
  std::string _word;
  std::int32_t _id = 0;
  std::string _textKey;
};

}  // namespace hv
