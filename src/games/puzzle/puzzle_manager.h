#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class ContentGame;
class DraggableWord;
class DroppableWord;
class SceneObject;

// A picture puzzle: pieces are word elements, the board's slots expect their own piece. The
// operations are the targets of the scene's buttons. The game state is the slots' and pieces'
// own bookkeeping; the manager keeps none.
class PuzzleManager : public Component {
  HV_KIND(PuzzleManager)

 public:
  // Every slot holding its own piece wins; anything else shows the fail panel.
  void Validate();
  // Sends home every piece that sits in a wrong slot.
  void ReleaseIncorrectElements();
  // The piece drawn on top goes to the bottom of the pile, and back.
  void NextImage();
  void PreviousImage();
  // Shuffles the homes and puts every piece home at once.
  void ResetGame();
  // Gives every piece another piece's home (Sattolo's shuffle); nothing moves yet. The run's
  // random numbers, not the manager's own: a run repeats, but each opening shuffles anew.
  void RandomizeDraggables();

  std::vector<Ref<DroppableWord>> _droppableElements;
  std::vector<Ref<DraggableWord>> _draggableElements;
  Ref<SceneObject> _draggablesParent;
  Ref<ContentGame> _contentGame;
  Ref<SceneObject> _panelIntroduction;
  Ref<SceneObject> _panelFail;
  Ref<SceneObject> _panelEnd;

 protected:
  void OnActivate() override;
};

}  // namespace hv
