#include "viewers/button_360.h"

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/system/log.h"
#include "viewers/content_360_manager.h"

namespace hv {

void Button360::OnFrame() {
  // Without a main camera there is no viewer to face; saying so every frame would flood the log.
  if (Camera* camera = Camera::Main()) {
    scene_object().transform().LookAt(camera->position(), Vector3::Up());
  }
}

void Button360::OpenPopUp() {
  Content360Manager* manager = Content360Manager::Instance();
  if (!manager) {
    Log::Warning("Button360: no Content360Manager to open the pop-up");
    return;
  }
  manager->OpenPopUp(this);
}

}  // namespace hv
