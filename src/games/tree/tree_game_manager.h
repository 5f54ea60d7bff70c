#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Button;
class ContentGame;
class DraggableWord;
class DroppableWord;
class SceneObject;
class SpriteChanger;

// The word tree: words dragged onto the tree's slots, judged all at once. A wrong board shows
// a mark on every slot and a restart that keeps the right words; a right one completes the game
// and shows the end panel a second later. While the marks are shown no word can be touched.
class TreeGameManager : public Component {
  HV_KIND(TreeGameManager)

 public:
  // Placing from scratch: every word home, no marks, validate offered.
  void Init();
  void Validate();
  // Back to placing with the right words kept and the wrong ones sent home.
  void Restart();

  std::vector<Ref<DroppableWord>> _droppableWords;
  std::vector<Ref<DraggableWord>> _draggableWords;
  // One per slot, same index: picture 0 wrong, picture 1 right.
  std::vector<Ref<SpriteChanger>> _checks;
  Ref<Button> _validate;
  Ref<Button> _restart;
  Ref<SceneObject> _panelIntroduction;
  Ref<SceneObject> _panelEnd;
  Ref<ContentGame> _contentGame;

  static constexpr int kWrongSprite = 0;
  static constexpr int kRightSprite = 1;
  static constexpr float kEndPanelDelay = 1;

 protected:
  void OnActivate() override;

 private:
  void SetWordsInteractable(bool interactable);
  SpriteChanger* Check(std::size_t index) const;
};

}  // namespace hv
