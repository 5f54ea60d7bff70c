#include "games/word_search/word_search_grid.h"

#include "games/word_search/letter.h"
#include "games/word_search/word_search_manager.h"

namespace hv {

void WordSearchGrid::OnBeginDrag(PointerEventData& data) {
  WordSearchManager* wsm = _wsm.get();
  if (!wsm) return;
  wsm->BeginDrag();
  // The finger may have slid onto the next tile before it moved far enough for a drag: that
  // tile's enter came while no drag was under way and added nothing, and it will not come
  // again. The pressed tile is already highlighted, so this adds only such a tile.
  SceneObject* under = data.pointer_enter();
  Letter* letter = under ? under->GetComponentInParent<Letter>() : nullptr;
  if (letter && letter->_wsm == wsm) letter->AddLetter();
}

void WordSearchGrid::OnEndDrag(PointerEventData&) {
  if (_wsm) _wsm->EndDrag();
}

}  // namespace hv
