#include "app/header_manager.h"

#include <string>

#include "app/app_manager.h"
#include "app/app_scene_names.h"
#include "app/list_menu_ui.h"
#include "content/interest_point.h"
#include "content/scene_loader.h"
#include "content/scriptable_list.h"
#include "localisation/language_manager.h"
#include "localisation/text_translated.h"
#include "platform/system/log.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

void SetKey(const Ref<TextTranslated>& label, const char* key) {
  if (label) label->SetTextKey(key);
}

void ToggleSettings(bool show) {
  if (SceneLoader* loader = SceneLoader::Instance())
    loader->ToggleScene(AppSceneNames::kSettings, show);
}

}  // namespace

void HeaderManager::OnCreate() { InitListInterestPoint(); }

void HeaderManager::OnActivate() {
  InterestPoint::_onContentChanged.Subscribe(this, &HeaderManager::UpdateSubtitle);
  InterestPoint::_onInterestPointChanged.Subscribe(this, &HeaderManager::UpdateTitle);
  InterestPoint::_onInterestPointOpened.Subscribe(this, &HeaderManager::EnableMapButton);
}

void HeaderManager::OnDeactivate() {
  InterestPoint::_onContentChanged.Unsubscribe(this, &HeaderManager::UpdateSubtitle);
  InterestPoint::_onInterestPointChanged.Unsubscribe(this, &HeaderManager::UpdateTitle);
  InterestPoint::_onInterestPointOpened.Unsubscribe(this, &HeaderManager::EnableMapButton);
}

void HeaderManager::InitListInterestPoint() {
  if (!_interestPoints || !_interestPointList) {
    Log::Warning("HeaderManager: no interest point list to fill");
    return;
  }
  for (Asset* element : _interestPoints->_list) {
    // Assets of another type in the list are passed over and get no row.
    if (auto* interestPoint = dynamic_cast<InterestPoint*>(element)) {
      _interestPointList->AddElement(interestPoint);
    }
  }
}

void HeaderManager::UpdateTitle(InterestPoint* interestPoint) {
  if (!interestPoint || !_headerTitle) return;
  std::string name;
  // A missing manager or an unknown key gives an empty name, so interest point 3 would be titled
  // "3. " with nothing after it.
  if (_languageManager) name = _languageManager->GetText(interestPoint->_nameKey).value_or("");
  if (Text* text = _headerTitle->TextComponent()) {
    text->SetText(std::to_string(interestPoint->_id) + ". " + name);
  }
}

void HeaderManager::UpdateSubtitle(Content* newContent) {
  // A null content leaves the last subtitle in place.
  if (!newContent) return;
  switch (newContent->_type) {
    case Content::Type::Introduction:
      SetKey(_headerSubtitle, "header_intro");
      break;
    case Content::Type::Document:
      SetKey(_headerSubtitle, "header_document");
      break;
    case Content::Type::View:
      SetKey(_headerSubtitle, "header_view");
      break;
    case Content::Type::Game:
      SetKey(_headerSubtitle, "header_game");
      break;
  }
}

void HeaderManager::OpenMap() {
  // The final scene comes first: the games panel has already exited the interest point before it
  // sets this flag, so only the scene is left to close.
  if (_lastSceneOpened) {
    UnloadLastScene();
  } else if (_currentInterestPoint) {
    _currentInterestPoint->ExitInterestPoint();
  }
  // Needed after either branch, since both opening an interest point and opening the final scene
  // hide the map.
  if (AppManager* app = AppManager::Instance()) app->OpenMap();
  SetKey(_headerTitle, "header_title");
  SetKey(_headerSubtitle, "header_map");
}

void HeaderManager::ToggleInterestPointsListDisplay() {
  if (_interestPointList) _interestPointList->ToggleDisplay();
}

void HeaderManager::OpenSettings() {
  EnableMapButton();
  if (_headerSubtitle && _headerSubtitle->TextKey() != "header_settings") {
    _subtitleBeforeSettings = _headerSubtitle->TextKey();
  }
  SetKey(_headerSubtitle, "header_settings");
  ToggleSettings(true);
  if (_interestPointList) _interestPointList->Hide();
}

void HeaderManager::HideSettings() {
  ToggleSettings(false);
  // Closed, the settings no longer name the screen: the subtitle says again what it said.
  if (_headerSubtitle && _headerSubtitle->TextKey() == "header_settings" &&
      !_subtitleBeforeSettings.empty()) {
    _headerSubtitle->SetTextKey(_subtitleBeforeSettings);
  }
  _subtitleBeforeSettings.clear();
}

// Only records the fact: the games panel asks the loader for the scene before it calls this.
void HeaderManager::OpenLastScene() { _lastSceneOpened = true; }

void HeaderManager::ExitLastScene() {
  // Runs at each tap on a list row, so the flag keeps Unload from being asked for a final scene
  // that was not opened.
  if (_lastSceneOpened) UnloadLastScene();
}

void HeaderManager::UnloadLastScene() {
  if (SceneLoader* loader = SceneLoader::Instance()) loader->Unload(AppSceneNames::kLast);
  _lastSceneOpened = false;
}

void HeaderManager::EnableMapButton() {
  if (_mapButton) _mapButton->SetInteractable(true);
}

}  // namespace hv
