#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/task.h"

namespace hv {

// Helpers shared by the games' screens.
class Utils : public Component {
  HV_KIND(Utils)

 public:
  // A task that activates `go` after `delay` scaled seconds (the wait happens even for 0),
  // then ends at the next frame. Nothing happens if `go` is gone by then.
  static Task DelaySceneObjectActivation(Ref<SceneObject> go, float delay);

  // Shows or hides a panel or button; one the scene left out (or that is gone) is skipped.
  static void SetShown(SceneObject* object, bool shown);
  static void SetShown(const Ref<SceneObject>& object, bool shown) {
    SetShown(object.get(), shown);
  }
};

}  // namespace hv
