#include "games/puzzle/puzzle_manager.h"

#include <string>
#include <utility>

#include "content/content_game.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/system/log.h"
#include "ui/utils.h"

namespace hv {
void PuzzleManager::OnActivate() {
  Utils::SetShown(_panelIntroduction, true);
  Utils::SetShown(_panelEnd, false);
}

void PuzzleManager::Validate() {
  bool all_valid = true;
  for (const Ref<DroppableWord>& slot : _droppableElements) {
    if (!slot) continue;
    const bool valid = slot->IsValid();
    Log::Info("Droppable " + std::to_string(slot->_slotId) + " : " + (valid ? "True" : "False"));
    all_valid = all_valid && valid;
  }
  if (all_valid) {
    Utils::SetShown(_panelEnd, true);
    if (_contentGame) _contentGame->SetIsCompleted(true);
  } else {
    Utils::SetShown(_panelFail, true);
  }
}

void PuzzleManager::ReleaseIncorrectElements() {
  for (const Ref<DroppableWord>& slot : _droppableElements) {
    if (!slot || slot->IsValid()) continue;
    // A slot without a piece is not valid either, but has nothing to release.
    if (Draggable* piece = slot->_draggedElement.get()) {
      piece->SetCurrentState(Draggable::State::BeingReleased);
    }
  }
}

void PuzzleManager::NextImage() {
  if (!_draggablesParent || _draggablesParent->child_count() == 0) return;
  // The last child is drawn on top. From A, B, C this makes C, A, B, and PreviousImage undoes it.
  _draggablesParent->child(_draggablesParent->child_count() - 1)->SetSiblingIndex(0);
}

void PuzzleManager::PreviousImage() {
  if (!_draggablesParent || _draggablesParent->child_count() == 0) return;
  _draggablesParent->child(0)->SetAsLastSibling();
}

void PuzzleManager::RandomizeDraggables() {
  Random& random = Engine::Current().random();
  for (int i = static_cast<int>(_draggableElements.size()) - 1; i >= 0; --i) {
    const int j = random.Range(0, i);
    DraggableWord* a = _draggableElements[static_cast<std::size_t>(i)].get();
    DraggableWord* b = _draggableElements[static_cast<std::size_t>(j)].get();
    if (a && b) std::swap(a->_originalPosition, b->_originalPosition);
  }
}

void PuzzleManager::ResetGame() {
  // The homes must be shuffled first, since the reset sends the pieces to them.
  RandomizeDraggables();
  for (const Ref<DraggableWord>& piece : _draggableElements) {
    if (piece) piece->ResetElement();
  }
}

}  // namespace hv
