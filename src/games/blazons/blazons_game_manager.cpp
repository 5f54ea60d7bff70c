#include "games/blazons/blazons_game_manager.h"

#include "content/content_game.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/system/log.h"
#include "ui/utils.h"

namespace hv {
void BlazonsGameManager::OnActivate() {
  Reset();
  Restart();
  Utils::SetShown(_endPanel, false);
  Utils::SetShown(_failPanel, false);
  Utils::SetShown(_introductionPanel, true);
}

void BlazonsGameManager::Reset() {
  if (Image* image = _blasonImage.get()) image->SetColor({0, 0, 0, 0});
  if (Button* button = _validateButton.get()) button->SetInteractable(false);
}

void BlazonsGameManager::Restart() {
  for (const Ref<FlyingBlazon>& blazon : _disabledBlazons) {
    if (FlyingBlazon* b = blazon.get()) b->Enable();
  }
  _disabledBlazons.clear();
}

void BlazonsGameManager::OnFrame() {
  Pointer* pointer = Pointer::Current();
  // Acts on the frame the press begins, so holding the pointer down does not select again.
  if (!pointer->pressed_this_frame()) return;
  const Camera* camera = _mainCamera.get();
  if (!camera) {
    Log::Error("BlazonsGameManager: no main camera (Camera), the press selects nothing");
    return;
  }
  auto hit = PhysicsWorld::Current()->Raycast(camera->ScreenPointToRay(pointer->position()),
                                              {kBlazonLayer});
  // A press that misses the blazons leaves the earlier selection in place.
  if (!hit) return;
  auto* blazon = hit->object->GetComponent<FlyingBlazon>();
  if (!blazon) {
    Log::Warning("BlazonsGameManager: " + hit->object->name() + " is on the layer " + kBlazonLayer +
                 " without a FlyingBlazon");
    return;
  }
  _selectedBlazon = blazon;
  if (Image* image = _blasonImage.get()) {
    image->SetSprite(blazon->_blazonSprite.get());
    image->SetColor({1, 1, 1, 1});
  }
  if (Button* button = _validateButton.get()) button->SetInteractable(true);
}

void BlazonsGameManager::Validate() {
  FlyingBlazon* selected = _selectedBlazon.get();
  if (!selected) {
    Log::Warning("BlazonsGameManager: no blazon is selected to validate");
    return;
  }
  if (selected->_correctOne) {
    Utils::SetShown(_endPanel, true);
    InterestPoint* point = _currentInterestPoint.get();
    ContentGame* game = point ? point->_contentGame.get() : nullptr;
    if (game) {
      game->SetIsCompleted(true);
    } else {
      Log::Warning("BlazonsGameManager: the current interest point has no game to complete");
    }
    return;
  }
  Utils::SetShown(_failPanel, true);
  if (TextTranslated* text = _failText.get()) text->SetTextKey(selected->_textKey);
  selected->Disable();
  _disabledBlazons.push_back(selected);
}

}  // namespace hv
