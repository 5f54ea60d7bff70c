#include "games/quiz/quizz_manager.h"

#include <vector>

#include "content/content_game.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"
#include "ui/utils.h"

namespace hv {
void QuizzManager::OnActivate() {
  Utils::SetShown(_panelIntroduction, true);
  Init();
}

void QuizzManager::Init() {
  Utils::SetShown(_panelFail, false);
  Utils::SetShown(_panelEnd, false);
  if (_toggleGroup) _toggleGroup->SetAllTogglesOff();
}

void QuizzManager::Validate() {
  std::vector<Toggle*> selected;
  if (_toggleGroup) selected = _toggleGroup->ActiveToggles();
  if (!selected.empty() && _correctAnswer && selected.front() == _correctAnswer.get()) {
    if (_contentGame) _contentGame->SetIsCompleted(true);
    Utils::SetShown(_panelEnd, true);
    _toggleGroup->SetAllTogglesOff();
    return;
  }
  Utils::SetShown(_panelFail, true);
}

}  // namespace hv
