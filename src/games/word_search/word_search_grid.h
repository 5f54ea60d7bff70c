#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/toolkit/pointer_handlers.h"

namespace hv {

class WordSearchManager;

// The grid behind the tiles: a drag that starts on a tile is the grid's, so the game hears when
// a traced selection begins and when the finger lifts.
class WordSearchGrid : public Component,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
  HV_KIND(WordSearchGrid)

 public:
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData& data) override;

  Ref<WordSearchManager> _wsm;
};

}  // namespace hv
