#include "app/app_manager.h"

#include "app/scene_loader.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace hv {

void AppManager::OnFirstFrame() {
  for (const char* scene :
       {"Header", "InterestPoint", "360", "Document", "Introduction", "Settings"}) {
    SceneLoader::Instance()->LoadSceneAdditive(scene);
  }
  SceneLoader::Instance()->ToggleScene("Header", true);
}

void AppManager::OnActivate() {}

void AppManager::OnDeactivate() {}

void AppManager::OpenMap() {
  if (_map) _map->SetActive(true);
  SceneManager& scenes = Engine::Current().scenes();
  if (Scene* main = scenes.GetSceneByName("Main")) scenes.SetActiveScene(main);
}

void AppManager::HideMap() {
  if (_map) _map->SetActive(false);
}

}  // namespace hv
