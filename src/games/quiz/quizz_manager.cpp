/*
 * Runs one quiz: each activation shows the introduction over a cleared selection, and Validate
 * compares the chosen toggle with the right one.
 */
#include "games/quiz/quizz_manager.h"

#include <vector>

#include "content/content_game.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"

namespace hv {
namespace {

void Show(const Ref<SceneObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void QuizzManager::OnActivate() {
  Show(_panelIntroduction, true);
  Init();
}

void QuizzManager::Init() {
  Show(_panelFail, false);
  Show(_panelEnd, false);
  if (_toggleGroup) _toggleGroup->SetAllTogglesOff();
}

void QuizzManager::Validate() {
  std::vector<Toggle*> selected;
  if (_toggleGroup) selected = _toggleGroup->ActiveToggles();
  // The first active toggle is enough, as the group holds a single choice. An unset right answer
  // never wins.
  if (!selected.empty() && _correctAnswer && selected.front() == _correctAnswer.get()) {
    if (_contentGame) _contentGame->SetIsCompleted(true);
    Show(_panelEnd, true);
    _toggleGroup->SetAllTogglesOff();
    return;
  }
  Show(_panelFail, true);
}

}  // namespace hv
