#include "games/tree/tree_game_manager.h"

#include <string>

#include "base/logger.h"
#include "content/content_game.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "ui/sprite_changer.h"
#include "ui/utils.h"

namespace hv {
namespace {

template <class T>
SceneObject* ObjectOf(const Ref<T>& component) {
  return component ? &component->scene_object() : nullptr;
}

}  // namespace

void TreeGameManager::OnActivate() { Init(); }

// A missing mark yields null, so _checks may be shorter than the list of slots.
SpriteChanger* TreeGameManager::Check(std::size_t index) const {
  return index < _checks.size() ? _checks[index].get() : nullptr;
}

void TreeGameManager::SetWordsInteractable(bool interactable) {
  for (const Ref<DraggableWord>& word : _draggableWords) {
    // The group is added the first time and reused afterwards.
    if (word) word->scene_object().GetOrAddComponent<ElementGroup>()->SetBlocksHits(interactable);
  }
}

void TreeGameManager::Init() {
  Utils::SetShown(ObjectOf(_validate), true);
  if (_validate) _validate->SetInteractable(true);
  Utils::SetShown(ObjectOf(_restart), false);
  Utils::SetShown(_panelIntroduction.get(), true);
  Utils::SetShown(_panelEnd.get(), false);
  for (const Ref<SpriteChanger>& check : _checks) {
    if (check) check->DisableSprite();
  }
  for (const Ref<DroppableWord>& slot : _droppableWords) {
    if (!slot) continue;
    if (Draggable* word = slot->_draggedElement.get()) word->ReleaseElement();
  }
  SetWordsInteractable(true);
}

void TreeGameManager::Validate() {
  bool all_right = true;
  for (std::size_t i = 0; i < _droppableWords.size(); ++i) {
    DroppableWord* slot = _droppableWords[i].get();
    if (!slot) continue;
    const bool valid = slot->IsValid();
    Logger::Log("Droppable " + std::to_string(slot->_slotId) + " : " + (valid ? "True" : "False"));
    if (!valid) all_right = false;
    if (SpriteChanger* check = Check(i)) check->ChangeSprite(valid ? kRightSprite : kWrongSprite);
  }
  if (all_right) {
    StartTask(Utils::DelaySceneObjectActivation(_panelEnd, kEndPanelDelay));
    if (_contentGame) _contentGame->SetIsCompleted(true);
  } else {
    Utils::SetShown(ObjectOf(_restart), true);
  }
  if (_validate) _validate->SetInteractable(false);
  SetWordsInteractable(false);
}

void TreeGameManager::Restart() {
  if (_validate) _validate->SetInteractable(true);
  Utils::SetShown(ObjectOf(_restart), false);
  for (std::size_t i = 0; i < _droppableWords.size(); ++i) {
    DroppableWord* slot = _droppableWords[i].get();
    if (!slot) continue;
    SpriteChanger* check = Check(i);
    if (slot->IsValid()) {
      if (check) check->ChangeSprite(kRightSprite);
    } else {
      if (check) check->DisableSprite();
      if (Draggable* word = slot->_draggedElement.get()) word->ReleaseElement();
    }
  }
  SetWordsInteractable(true);
}

}  // namespace hv
