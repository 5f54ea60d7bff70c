#pragma once

#include <vector>

#include "platform/core/rect.h"
#include "platform/core/vector2.h"

namespace hv {

class SceneObject;
class SceneManager;

// Finds what the pointer touches: the topmost element under a point whose graphic is a
// raycast target, skipping elements inside a group that does not block hit tests. Topmost is
// the last in depth-first order over the loaded scenes, in load order: what is drawn last.
class HitTester {
 public:
  static SceneObject* Raycast(const SceneManager& scenes, Vector2 point);
  // Whether `object` itself can be hit at `point`, whatever lies above it.
  static bool IsTarget(const SceneObject& object, Vector2 point);

  // What can be hit somewhere in `area`, with its screen rectangle, in drawing order: one walk
  // of the scenes answers the hit tests of many points inside it (a pointer's path). The
  // objects are valid until the frame's destroyed objects are freed.
  struct Target {
    SceneObject* object;
    Rect screen;
  };
  static std::vector<Target> TargetsIn(const SceneManager& scenes, Rect area);
  // The topmost of `targets` at `point`, as Raycast would find it, or nullptr.
  static SceneObject* Topmost(const std::vector<Target>& targets, Vector2 point);

  // The loaded scenes' roots in drawing order: by sorting order, then in load and scene order.
  static std::vector<SceneObject*> RootsInDrawingOrder(const SceneManager& scenes);
};

}  // namespace hv
