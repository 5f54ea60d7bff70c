#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class ContentGame;
class SceneObject;
class Toggle;
class ToggleGroup;

// One single-choice question: the answers are the toggles of one group; the right one wins the
// game, anything else (no answer included) shows the fail panel and can be corrected.
class QuizzManager : public Component {
  HV_KIND(QuizzManager)

 public:
  // Hides the outcome panels and clears the selection.
  void Init();
  // Bound to the validate control.
  void Validate();

  Ref<ContentGame> _contentGame;
  Ref<Toggle> _correctAnswer;
  Ref<ToggleGroup> _toggleGroup;
  Ref<SceneObject> _panelIntroduction;
  Ref<SceneObject> _panelFail;
  Ref<SceneObject> _panelEnd;

 protected:
  void OnActivate() override;
};

}  // namespace hv
