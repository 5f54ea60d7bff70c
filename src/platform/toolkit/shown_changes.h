#pragma once

#include "platform/core/change_count.h"

namespace hv {

// Counts the changes to what elements show or say without moving anything: texts, labels,
// controls turned on, off or made unpressable, elements fading in from or out to nothing. With
// SceneChanges it tells the accessibility tree when to look again; kept apart from it so that a
// ticking text does not send the pointer's hover through a hit test every frame.
using ShownChanges = ChangeCount<struct ShownChangesTag>;

}  // namespace hv
