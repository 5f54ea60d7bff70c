#include "app/game_panel_manager.h"

#include <string>

#include "app/app_manager.h"
#include "app/app_scene_names.h"
#include "app/header_manager.h"
#include "content/interest_point.h"
#include "content/scene_loader.h"
#include "content/scriptable_list.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"

namespace hv {

void GamePanelManager::OnActivate() { CheckGamesCompletion(); }

void GamePanelManager::CheckGamesCompletion() {
  // Starts true, so a missing list, or one without games, also leads to the final button.
  bool all = true;
  if (_interestPoints) {
    for (Asset* element : _interestPoints->_list) {
      auto* interestPoint = dynamic_cast<InterestPoint*>(element);
      // An interest point without a game has nothing left to win.
      if (interestPoint && interestPoint->_contentGame &&
          !interestPoint->_contentGame->isCompleted) {
        all = false;
        break;
      }
    }
  }
  Log::Info(std::string("Checking Games Completion: ") + (all ? "True" : "False"));
  if (_finalButton) _finalButton->SetActive(all);
  if (_mapButton) _mapButton->SetActive(!all);
}

void GamePanelManager::OpenLastScene() {
  if (SceneLoader* loader = SceneLoader::Instance())
    loader->LoadSceneAdditive(AppSceneNames::kLast);
  if (_currentInterestPoint) _currentInterestPoint->ExitInterestPoint();
  if (AppManager* app = AppManager::Instance()) app->HideMap();
  if (HeaderManager* header = HeaderManager::Instance()) header->OpenLastScene();
}

}  // namespace hv
