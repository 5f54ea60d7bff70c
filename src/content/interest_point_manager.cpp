#include "content/interest_point_manager.h"

#include "content/interest_point.h"
#include "content/scene_loader.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"

namespace hv {

void InterestPointManager::OnCreate() {
  // Subscribed at creation and kept while hidden, so that a game load started just before the
  // screen is shown still locks the game button.
  SceneLoader* loader = SceneLoader::Instance();
  if (!loader) {
    Log::Warning(
        "InterestPointManager: no scene loader; the game button is not locked while "
        "the game loads");
    return;
  }
  loader->OnLoadBegin.Subscribe(this, &InterestPointManager::OnContentLoadBegin);
  loader->OnLoadEnd.Subscribe(this, &InterestPointManager::OnContentLoadEnd);
}

void InterestPointManager::OnActivate() {
  InterestPoint::_onContentChanged.Subscribe(this, &InterestPointManager::UpdateContentButtons);
  // A point without an introduction opens no content, so its opening alone must show its
  // buttons when the screen is already shown.
  InterestPoint::_onInterestPointOpened.Subscribe(this, &InterestPointManager::OnOpened);
  // Catches up with whatever changed while the screen was hidden and unsubscribed.
  UpdateContentButtons(nullptr);
}

// Undoes only what OnActivate subscribed. The loader subscriptions made in OnCreate stay, so the
// game button is still locked and unlocked while the screen is hidden.
void InterestPointManager::OnDeactivate() {
  InterestPoint::_onContentChanged.Unsubscribe(this, &InterestPointManager::UpdateContentButtons);
  InterestPoint::_onInterestPointOpened.Unsubscribe(this, &InterestPointManager::OnOpened);
}

void InterestPointManager::OnOpened() { UpdateContentButtons(nullptr); }

// One change can affect two buttons, the content left and the content opened, so all of them are
// refreshed. Without a slot every content is null and every button is hidden.
void InterestPointManager::UpdateContentButtons(Content* /*newContent*/) {
  InterestPoint* slot = _currentInterestPoint.get();
  UpdateButton(_introductionButton, slot ? slot->_contentIntroduction.get() : nullptr);
  UpdateButton(_documentButton, slot ? slot->_contentDocument.get() : nullptr);
  UpdateButton(_view360Button, slot ? slot->_content360.get() : nullptr);
  UpdateButton(_gameButton, slot ? slot->_contentGame.get() : nullptr);
}

void InterestPointManager::UpdateButton(const Ref<Image>& imageButton, Content* content) {
  if (!imageButton) return;
  if (!content) {
    imageButton->scene_object().SetActive(false);
    return;
  }
  // Needed because the interest point shown before may have lacked this content and had its button
  // hidden.
  imageButton->scene_object().SetActive(true);
  // Running is tested before visited, so a content opened a second time shows the active colour
  // and not the visited one.
  if (content->_currentState == Content::State::RUNNING) {
    imageButton->SetColor(_activeButtonColor);
  } else if (content->_visited) {
    imageButton->SetColor(_visitedButtonColor);
  } else {
    imageButton->SetColor(_defaultButtonColor);
  }
}

void InterestPointManager::SetGameButtonInteractable(bool interactable) {
  if (!_gameButton) return;
  // The button component sits on the same scene object as the image; an image without one is left
  // alone.
  if (Button* button = _gameButton->scene_object().GetComponent<Button>()) {
    button->SetInteractable(interactable);
  }
}

// Loads of other content types pass through here too and must not touch the game button.
void InterestPointManager::OnContentLoadBegin(Content::Type contentType) {
  if (contentType == Content::Type::Game) SetGameButtonInteractable(false);
}

void InterestPointManager::OnContentLoadEnd(Content::Type contentType) {
  if (contentType == Content::Type::Game) SetGameButtonInteractable(true);
}

void InterestPointManager::OpenIntroduction() {
  if (_currentInterestPoint) _currentInterestPoint->OpenIntroduction();
}

void InterestPointManager::OpenDocument() {
  if (_currentInterestPoint) _currentInterestPoint->OpenDocument();
}

void InterestPointManager::Open360() {
  if (_currentInterestPoint) _currentInterestPoint->Open360();
}

void InterestPointManager::OpenGame() {
  if (_currentInterestPoint) _currentInterestPoint->OpenGame();
}

}  // namespace hv
