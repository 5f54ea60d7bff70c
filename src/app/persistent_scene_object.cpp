/*
 * Marks the owning object persistent as soon as the component is created.
 */
#include "app/persistent_scene_object.h"

#include "platform/core/scene_object.h"

namespace hv {

void PersistentSceneObject::OnCreate() { scene_object().MarkPersistent(); }

}  // namespace hv
