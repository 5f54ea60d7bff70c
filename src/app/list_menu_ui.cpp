#include "app/list_menu_ui.h"

#include "app/app_scene_names.h"
#include "app/element_list_menu_ui.h"
#include "app/header_manager.h"
#include "content/content_game.h"
#include "content/interest_point.h"
#include "content/save_manager.h"
#include "content/scene_loader.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/toolkit/animator.h"

namespace hv {

void ListMenuUI::OnCreate() {
  if (!_animator) _animator = scene_object().GetComponent<Animator>();
}

void ListMenuUI::OnActivate() {
  ContentGame::_onGameCompleted.Subscribe(this, &ListMenuUI::RefreshInterestPoints);
  InterestPoint::_onContentChanged.Subscribe(this, &ListMenuUI::RefreshInterestPoints);
  SaveManager::_onSaveDeleted.Subscribe(this, &ListMenuUI::RefreshInterestPoints);
}

void ListMenuUI::OnDeactivate() {
  ContentGame::_onGameCompleted.Unsubscribe(this, &ListMenuUI::RefreshInterestPoints);
  InterestPoint::_onContentChanged.Unsubscribe(this, &ListMenuUI::RefreshInterestPoints);
  SaveManager::_onSaveDeleted.Unsubscribe(this, &ListMenuUI::RefreshInterestPoints);
}

void ListMenuUI::AddElement(InterestPoint* interestPoint) {
  if (!_elementTemplate || !_content) {
    Log::Error("ListMenuUI: no row template or container to add " +
               (interestPoint ? interestPoint->name() : std::string("an interest point")));
    return;
  }
  ElementListMenuUI* row = _elementTemplate->CopyUnder(*_content);

  // The row keeps these actions for later taps, so they hold a Ref to the panel and test it
  // instead of using this.
  Ref<ListMenuUI> self = this;
  std::vector<ElementListMenuUI::Action> actions;
  actions.push_back([self] {
    if (self) self->Hide();
  });
  actions.push_back([self] {
    if (self) self->HideSettings();
  });
  actions.push_back([] {
    // Looked up at the tap, because AddElement itself runs while the header is still being
    // created.
    if (HeaderManager* header = HeaderManager::Instance()) header->ExitLastScene();
  });
  row->Init(interestPoint, std::move(actions));
  _elementsList.push_back(row);
}

void ListMenuUI::ToggleDisplay() {
  if (_isDisplayed) {
    Hide();
  } else {
    Display();
  }
}

void ListMenuUI::Display() {
  if (_isDisplayed) return;
  _isDisplayed = true;
  SetTrigger("OnOpen");
  if (_outsideArea) _outsideArea->SetActive(true);
}

void ListMenuUI::Hide() {
  if (!_isDisplayed) return;
  _isDisplayed = false;
  SetTrigger("OnClose");
  if (_outsideArea) _outsideArea->SetActive(false);
}

void ListMenuUI::SetTrigger(const char* trigger) {
  // Without an animator the flag and the outside area still switch.
  if (_animator) _animator->SetTrigger(trigger);
}

void ListMenuUI::HideSettings() {
  if (SceneLoader* loader = SceneLoader::Instance())
    loader->ToggleScene(AppSceneNames::kSettings, false);
}

void ListMenuUI::RefreshInterestPoints() {
  for (const Ref<ElementListMenuUI>& row : _elementsList) {
    // Rows are not taken off the list, so a Ref that no longer holds one is skipped.
    if (row) row->Refresh();
  }
}

void ListMenuUI::RefreshInterestPoints(Content* /*content*/) { RefreshInterestPoints(); }

}  // namespace hv
