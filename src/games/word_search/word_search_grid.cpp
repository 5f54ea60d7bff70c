/*
 * Passes the start and end of a drag to the manager, which then compares the word.
 */
#include "games/word_search/word_search_grid.h"

#include "games/word_search/word_search_manager.h"

namespace hv {

void WordSearchGrid::OnBeginDrag(PointerEventData&) {
  if (_wsm) _wsm->BeginDrag();
}

void WordSearchGrid::OnEndDrag(PointerEventData&) {
  if (_wsm) _wsm->EndDrag();
}

}  // namespace hv
