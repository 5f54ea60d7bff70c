/*
 * Chooses between two roles at activation by the number of scenes the engine holds.
 */
#include "app/scene_initializer.h"

#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/audio_listener.h"
#include "platform/toolkit/input_event_system.h"
#include "platform/toolkit/pointer_input_module.h"

namespace hv {

void SceneInitializer::OnActivate() {
  if (Engine::Current().scenes().scene_count() >= 2) {
    // For a root object this is the child SceneLoader::ToggleScene switches, so a later toggle can
    // show the scene.
    if (SceneObject* first = scene_object().child(0)) first->SetActive(false);
    return;
  }
  // GetOrAdd keeps a second activation from adding duplicates.
  scene_object().GetOrAddComponent<InputEventSystem>();
  // Without its input module the system reads no pointer.
  scene_object().GetOrAddComponent<PointerInputModule>();
  scene_object().GetOrAddComponent<AudioListener>();
}

}  // namespace hv
