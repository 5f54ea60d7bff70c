#include "localisation/settings_manager.h"

#include <string>

#include "content/save_manager.h"
#include "localisation/language_manager.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"
#include "ui/display_preferences.h"

namespace hv {
namespace {
const std::string kQualityModeKey = "QualityMode";
const std::string kLanguageKey = "Language";
}  // namespace

void SettingsManager::OnActivate() {
  DeactivateAllButtons();
  UpdateButtons();

  PreferenceStore* preferences = PreferenceStore::Current();
  if (preferences && preferences->HasKey(kQualityModeKey)) {
    const bool quality = preferences->GetInt(kQualityModeKey) == 1;
    ToggleQualityMode(quality);
    // Without notifying: the toggles' own listeners would apply a mode a second time.
    if (Toggle* toggle = _qualityToggle.get()) toggle->SetIsOnWithoutNotify(quality);
    if (Toggle* toggle = _batteryToggle.get()) toggle->SetIsOnWithoutNotify(!quality);
  } else if (Toggle* toggle = _batteryToggle.get()) {
    toggle->SetIsOnWithoutNotify(true);
  }
  UpdateDisplayControls();
}

void SettingsManager::OnDeactivate() {
  if (SceneObject* panel = _savePanel.get()) panel->SetActive(false);
}

void SettingsManager::ToggleQualityMode(bool activateQualityMode) {
  Engine::Current().clock().SetTargetFrameRate(activateQualityMode ? kQualityFrameRate
                                                                   : kPerformanceFrameRate);
  if (PreferenceStore* preferences = PreferenceStore::Current()) {
    preferences->SetInt(kQualityModeKey, activateQualityMode ? 1 : 0);
  }
  Log::Info(activateQualityMode ? "QUALITY" : "PERF");
}

void SettingsManager::ChangeLanguage(int index) {
  DeactivateAllButtons();
  if (!_languageManager) {
    Log::Warning("LanguageManager was not found.");
    return;
  }
  _languageManager->LoadLanguage(static_cast<LanguageManager::Languages>(index));
  UpdateButtons();
  // Names the language actually in use, also after a failed load.
  if (PreferenceStore* preferences = PreferenceStore::Current()) {
    preferences->SetString(kLanguageKey,
                           std::string(_languageManager->NameOf(_languageManager->_language)));
  }
}

void SettingsManager::DeleteSave() {
  if (SaveManager* save = SaveManager::Instance()) {
    save->DeleteSave();
  } else {
    Log::Warning("SettingsManager: no SaveManager is loaded, the progress is kept");
  }
}

void SettingsManager::ChangeTextSize(bool larger) {
  const int percent =
      DisplayPreferences::NextTextPercent(DisplayPreferences::TextPercent(), larger);
  DisplayPreferences::SetTextPercent(percent);
  Log::Info("TEXT_SIZE " + std::to_string(percent));
  UpdateDisplayControls();
}

void SettingsManager::ToggleReduceMotion(bool reduceMotion) {
  DisplayPreferences::SetReduceMotion(reduceMotion);
  Log::Info(reduceMotion ? "REDUCE_MOTION True" : "REDUCE_MOTION False");
  UpdateDisplayControls();
}

void SettingsManager::UpdateDisplayControls() {
  if (Text* value = _textSizeValue.get()) {
    // A narrow no-break space before the sign, as French and English typography both allow.
    value->SetText(std::to_string(DisplayPreferences::TextPercent()) + "\u202F%");
  }
  if (Toggle* toggle = _reduceMotionToggle.get()) {
    toggle->SetIsOnWithoutNotify(DisplayPreferences::ReduceMotion());
  }
}

void SettingsManager::UpdateButtons() {
  if (_languageManager) SetMark(static_cast<int>(_languageManager->_language), true);
}

// Clears every mark, so UpdateButtons can set one without knowing which was set before.
void SettingsManager::DeactivateAllButtons() {
  for (std::size_t i = 0; i < _languageButtonList.size(); ++i) {
    SetMark(static_cast<int>(i), false);
  }
}

void SettingsManager::SetMark(int index, bool active) {
  // The negative test comes before the cast, which would turn -1 into a huge index. With two
  // buttons, the value of none (2) falls outside the list and changes no mark.
  if (index < 0 || static_cast<std::size_t>(index) >= _languageButtonList.size()) return;
  SceneObject* button = _languageButtonList[static_cast<std::size_t>(index)].get();
  if (SceneObject* mark = button ? button->child(0) : nullptr) mark->SetActive(active);
}

}  // namespace hv
