#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class LanguageManager;
class SceneObject;
class Text;
class Toggle;

// The settings screen: the language buttons with the current one marked, the quality and
// performance modes, the text size and reduced motion, and the panel that erases the visitor's
// progress.
class SettingsManager : public Component {
  HV_KIND(SettingsManager)

 public:
  static constexpr int kQualityFrameRate = 60;
  static constexpr int kPerformanceFrameRate = 30;

  // Bound to the language buttons, each passing its language's value.
  void ChangeLanguage(int index);
  // Sets the target frame rate of the mode and stores the choice.
  void ToggleQualityMode(bool activateQualityMode);
  // Bound to the deletion panel: erases the progress through the progress keeper.
  void DeleteSave();
  // Bound to the text size's buttons: one step smaller or larger, stored and applied at once.
  void ChangeTextSize(bool larger);
  // Bound to the reduce motion toggle; stored and applied at once.
  void ToggleReduceMotion(bool reduceMotion);

  LanguageManager* _languageManager = nullptr;
  // Indexed by language value (none's slot, 2, empty); the first child of each button is its
  // selection mark.
  std::vector<Ref<SceneObject>> _languageButtonList;
  Ref<SceneObject> _savePanel;
  Ref<Toggle> _batteryToggle;
  Ref<Toggle> _qualityToggle;
  // Shows the text size in force ("150 %").
  Ref<Text> _textSizeValue;
  Ref<Toggle> _reduceMotionToggle;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  // The system's text size or motion may change while the screen shows.
  void OnFrame() override { UpdateDisplayControls(); }

 private:
  void UpdateButtons();
  void DeactivateAllButtons();
  void SetMark(int index, bool active);
  void UpdateDisplayControls();
};

}  // namespace hv
