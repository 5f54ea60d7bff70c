#include "app/app_manager.h"

#include "app/app_scene_names.h"
#include "content/interest_point.h"
#include "content/scene_loader.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace hv {

void AppManager::OnFirstFrame() {
  for (const char* scene : AppSceneNames::kResident) {
    if (SceneLoader* loader = SceneLoader::InstanceFor(std::string("Loading ") + scene)) {
      loader->LoadSceneAdditive(scene);
    }
  }
  if (SceneLoader* loader = SceneLoader::InstanceFor("Showing Header")) {
    loader->ToggleScene(AppSceneNames::kHeader, true);
  }
}

void AppManager::OnActivate() {
  InterestPoint::_onInterestPointOpened.Subscribe(this, &AppManager::HideMap);
  InterestPoint::_onInterestPointExited.Subscribe(this, &AppManager::OpenMap);
}

void AppManager::OnDeactivate() {
  InterestPoint::_onInterestPointOpened.Unsubscribe(this, &AppManager::HideMap);
  InterestPoint::_onInterestPointExited.Unsubscribe(this, &AppManager::OpenMap);
}

void AppManager::OpenMap() {
  if (_map) _map->SetActive(true);
  SceneManager& scenes = Engine::Current().scenes();
  if (Scene* main = scenes.GetSceneByName(AppSceneNames::kMain)) scenes.SetActiveScene(main);
}

void AppManager::HideMap() {
  if (_map) _map->SetActive(false);
}

}  // namespace hv
