#include "authoring/settings_scene_builder.h"

#include "app/header_manager.h"
#include "authoring/app_text_keys.h"
#include "authoring/scene_elements.h"
#include "authoring/visit_assets.h"
#include "localisation/settings_manager.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"

namespace hv {
namespace {

constexpr Color kMarkColor{0.85f, 0.65f, 0.2f, 1};

// A toggle with its check mark and label; `on_change` runs when it is switched on.
Toggle* ModeToggle(SceneObject& parent, const std::string& name, Rect area,
                   LanguageManager* language, std::string_view key, ToggleGroup* group,
                   std::function<void()> on_change) {
  using E = SceneElements;
  SceneObject* object = E::Element(parent, name, area);
  object->AddComponent<Image>()->SetColor(E::kButtonColor);
  auto* toggle = object->AddComponent<Toggle>();
  toggle->SetGraphic(E::Picture(*object, "Check", {20, (area.height - 60) / 2, 60, 60}, nullptr,
                                kMarkColor, false));
  E::Label(*object, "Label", {100, 0, area.width - 120, area.height}, language, key,
           E::kButtonFont);
  toggle->SetGroup(group);
  toggle->AddListener([on_change](bool on) {
    if (on) on_change();
  });
  return toggle;
}

}  // namespace

void SettingsSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  LanguageManager* language = assets.language_manager();
  SceneObject* root = E::Root(scene, "Settings");
  root->AddComponent<SortingOrder>()->SetOrder(kSettingsOrder);
  SceneObject* screen = E::Content(*root, "Screen");
  // Marks the current language and applies the stored mode at each showing.
  auto* settings = screen->AddComponent<SettingsManager>();
  Ref<SettingsManager> settings_ref = settings;
  settings->_languageManager = language;

  E::Picture(*screen, "Background", {0, 0, E::kWidth, E::kScreenTop}, nullptr, E::kPanelColor);
  const float left = 90;
  const float width = 900;
  float y = E::kScreenTop - 140;
  E::Label(*screen, "Language", {left, y, width, 100}, language, text_keys::kSettingsLanguage,
           E::kTitleFont);

  // Indexed by the language's value; the selection mark is each button's first child.
  const std::pair<const char*, std::string_view> languages[] = {
      {"French", text_keys::kSettingsFrench}, {"English", text_keys::kSettingsEnglish}};
  for (std::size_t i = 0; i < std::size(languages); ++i) {
    y -= 150;
    const int index = static_cast<int>(i);
    SceneObject* object = E::Element(*screen, languages[i].first, {left, y, width, 130});
    object->AddComponent<Image>()->SetColor(E::kButtonColor);
    E::Picture(*object, "Mark", {20, 35, 60, 60}, nullptr, kMarkColor, false)
        ->scene_object()
        .SetActive(false);
    E::Label(*object, "Label", {100, 0, width - 120, 130}, language, languages[i].second,
             E::kButtonFont);
    object->AddComponent<Button>()->AddListener([settings_ref, index] {
      if (settings_ref) settings_ref->ChangeLanguage(index);
    });
    settings->_languageButtonList.push_back(object);
  }

  y -= 170;
  E::Label(*screen, "Display", {left, y, width, 100}, language, text_keys::kSettingsDisplay,
           E::kTitleFont);
  auto* modes =
      E::Element(*screen, "Modes", {left, y - 300, width, 280})->AddComponent<ToggleGroup>();
  settings->_qualityToggle =
      ModeToggle(modes->scene_object(), "Quality", {0, 150, width, 130}, language,
                 text_keys::kSettingsQuality, modes, [settings_ref] {
                   if (settings_ref) settings_ref->ToggleQualityMode(true);
                 });
  settings->_batteryToggle =
      ModeToggle(modes->scene_object(), "Performance", {0, 0, width, 130}, language,
                 text_keys::kSettingsPerformance, modes, [settings_ref] {
                   if (settings_ref) settings_ref->ToggleQualityMode(false);
                 });
  y -= 300;

  y -= 170;
  E::Label(*screen, "Progress", {left, y, width, 100}, language, text_keys::kSettingsProgress,
           E::kTitleFont);
  y -= 150;
  Button* delete_button = E::TextButton(*screen, "Delete", {left, y, width, 130}, language,
                                        text_keys::kSettingsDelete, {});

  E::TextButton(*screen, "Close", {left, 60, width, 130}, language, text_keys::kSettingsClose, [] {
    if (HeaderManager* header = HeaderManager::Instance()) header->HideSettings();
  });

  // Over the whole screen while it asks, so nothing else is pressed meanwhile.
  SceneObject* panel = E::Element(*screen, "Delete panel", {0, 0, E::kWidth, E::kScreenTop}, false);
  panel->AddComponent<Image>()->SetColor(E::kVeilColor);
  SceneObject* box = E::Element(*panel, "Box", {90, 560, 900, 600});
  box->AddComponent<Image>()->SetColor(E::kPanelColor);
  E::Label(*box, "Question", {40, 300, 820, 260}, language, text_keys::kDeleteQuestion,
           E::kTextFont);
  Ref<SceneObject> panel_ref = panel;
  E::TextButton(*panel, "Confirm", {130, 600, 390, 130}, language, text_keys::kDeleteConfirm,
                [settings_ref, panel_ref] {
                  if (settings_ref) settings_ref->DeleteSave();
                  if (panel_ref) panel_ref->SetActive(false);
                });
  E::TextButton(*panel, "Cancel", {560, 600, 390, 130}, language, text_keys::kDeleteCancel,
                [panel_ref] {
                  if (panel_ref) panel_ref->SetActive(false);
                });
  delete_button->AddListener([panel_ref] {
    if (panel_ref) panel_ref->SetActive(true);
  });
  settings->_savePanel = panel;
}

}  // namespace hv
