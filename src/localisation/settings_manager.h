#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class LanguageManager;
class SceneObject;
class Toggle;

// The settings screen: the language buttons with the current one marked, the quality and
// performance modes, and the panel that erases the visitor's progress.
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

  LanguageManager* _languageManager = nullptr;
  // Indexed by language value (none's slot, 2, empty); the first child of each button is its
  // selection mark.
  std::vector<Ref<SceneObject>> _languageButtonList;
  Ref<SceneObject> _savePanel;
  Ref<Toggle> _batteryToggle;
  Ref<Toggle> _qualityToggle;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void UpdateButtons();
  void DeactivateAllButtons();
  void SetMark(int index, bool active);
};

}  // namespace hv
