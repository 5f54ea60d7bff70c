#pragma once

#include <functional>
#include <optional>

#include "platform/core/vector2.h"

namespace hv {
class SceneObject;
}

namespace hv::test {

// A finger's swipe across a scrolling view, in screen units.
struct Swipe {
  Vector2 from, to;
};

// The swipe that brings `element` towards the middle of the scroll view that holds it, as a
// visitor would scroll the map held sideways to reach a point: none when it is already whole in
// view or nothing scrolls it. Never longer than the view is high, so that it starts and ends over
// the view; a point farther away takes several.
std::optional<Swipe> SwipeToShow(const SceneObject& element);
// Swipes by `swipe` (a finger's drag across the screen) until `element` is whole in view, a few
// times at most.
void SwipeIntoView(const SceneObject& element, const std::function<void(const Swipe&)>& swipe);

}  // namespace hv::test
