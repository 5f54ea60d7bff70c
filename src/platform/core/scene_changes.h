#pragma once

#include "platform/core/change_count.h"

namespace hv {

// Counts the changes that can alter what lies under a point of the screen: objects made, moved,
// shown, hidden or destroyed, components turned on or off, layouts, scenes and the screen's
// size. A pointer at rest is hit-tested again only once the count has moved.
using SceneChanges = ChangeCount<struct SceneChangesTag>;

}  // namespace hv
