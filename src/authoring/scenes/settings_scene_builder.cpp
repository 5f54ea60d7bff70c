#include "authoring/scenes/settings_scene_builder.h"

#include <string>
#include <vector>

#include "app/header_manager.h"
#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/scene_elements.h"
#include "localisation/settings_manager.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"

namespace hv {
namespace {

// A toggle with its check mark and label; `on_change` runs when it is switched on.
Toggle* ModeToggle(SceneObject& parent, const std::string& name, Rect area,
                   LanguageManager* language, std::string_view key, ToggleGroup* group,
                   const BundleTheme& theme, std::function<void()> on_change) {
  using E = SceneElements;
  SceneObject* object = E::Element(parent, name, area);
  auto* row = object->AddComponent<Image>();
  row->SetColor(theme.colours.button);
  E::StyleControl(*row, theme);
  auto* toggle = object->AddComponent<Toggle>();
  Image* check = E::Picture(*object, "Check", {20, (area.height - 60) / 2, 60, 60}, nullptr,
                            theme.colours.mark, false);
  // One of the two modes: a round choice.
  E::MarkInBox(*check, true, theme);
  toggle->SetGraphic(check);
  E::ControlLabel(*object, "Label", {100, 0, area.width - 120, area.height}, language, key, theme);
  toggle->SetGroup(group);
  toggle->AddListener([on_change](bool on) {
    if (on) on_change();
  });
  return toggle;
}

// Where the scrolling column shows the question's box (560 to 1160 in it) between 160 and 760
// units of a landscape screen: its bottom at -400 of the 840 it can move.
constexpr float kDeleteBoxScroll = 1 - 440.0f / 840.0f;

}  // namespace

void SettingsSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  const BundleTheme::Colours& colours = theme.colours;
  const int title_font = theme.font_sizes.title;
  SceneObject* root = E::Root(scene, "Settings");
  E::LayOutLandscape(*root);
  root->AddComponent<SortingOrder>()->SetOrder(kSettingsOrder);
  SceneObject* screen = E::Content(*root, "Screen");
  // On a landscape screen the settings keep their portrait column, centred, and scroll under
  // the header: they are taller than the screen there. Its empty top lies under the header.
  E::Sideways(*screen, {(E::kLandscapeWidth - E::kWidth) / 2, E::kLandscapeHeight - E::kHeight,
                        E::kWidth, E::kHeight});
  auto* column_scroll = root->AddComponent<ScrollView>();
  column_scroll->SetContent(screen->GetComponent<RectTransform>());
  Ref<ScrollView> column_scroll_ref = column_scroll;
  // Marks the current language and applies the stored mode at each showing.
  auto* settings = screen->AddComponent<SettingsManager>();
  Ref<SettingsManager> settings_ref = settings;
  settings->_languageManager = language;

  Image* background =
      E::Picture(*screen, "Background", {0, 0, E::kWidth, E::kScreenTop}, nullptr, colours.panel);
  // Beside the column too, however wide the screen.
  constexpr float kBeyond = 4 * E::kLandscapeWidth;
  E::Sideways(background->scene_object(), {-kBeyond, 0, E::kWidth + 2 * kBeyond, E::kScreenTop});
  const float left = theme.spacing.margin;
  const float width = E::kWidth - 2 * left;
  const float button = theme.spacing.button_height;
  const float gap = theme.spacing.gap;
  // From one button to the next, and from a button to the next heading.
  const float step = button + gap;
  const float section = step + gap;
  float y = E::kScreenTop - 140;
  E::Label(*screen, "Language", {left, y, width, 100}, language, text_keys::kSettingsLanguage,
           title_font, colours.text);

  // Indexed by the language's value; the selection mark is each button's first child. Every
  // language of the visit gets a button labelled "settings_" + its name; the slot of none,
  // between english and the visit's further languages, stays empty. Three rows at most, in
  // columns beyond that, so that the buttons below keep their room.
  const std::vector<LanguageManager::Languages> languages = language->FileLanguages();
  const std::size_t columns = (languages.size() + 2) / 3;
  const std::size_t rows = (languages.size() + columns - 1) / columns;
  const float column_width =
      (width - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns);
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const std::string name(language->NameOf(languages[i]));
    const auto index = static_cast<int>(languages[i]);
    std::string object_name = name;
    if (!object_name.empty()) object_name[0] = static_cast<char>(object_name[0] - 'a' + 'A');
    const float x = left + static_cast<float>(i / rows) * (column_width + gap);
    const float row_y = y - static_cast<float>(i % rows + 1) * step;
    SceneObject* object = E::Element(*screen, object_name, {x, row_y, column_width, button});
    auto* row = object->AddComponent<Image>();
    row->SetColor(colours.button);
    E::StyleControl(*row, theme);
    Image* mark =
        E::Picture(*object, "Mark", {20, (button - 60) / 2, 60, 60}, nullptr, colours.mark, false);
    E::MarkInBox(*mark, true, theme);
    mark->scene_object().SetActive(false);
    E::ControlLabel(*object, "Label", {100, 0, column_width - 120, button}, language,
                    text_keys::SettingsLanguageKey(name), theme);
    object->AddComponent<Button>()->AddListener([settings_ref, index] {
      if (settings_ref) settings_ref->ChangeLanguage(index);
    });
    settings->_languageButtonList.resize(static_cast<std::size_t>(index));
    settings->_languageButtonList.push_back(object);
  }
  y -= static_cast<float>(rows) * step;

  y -= section;
  E::Label(*screen, "Display", {left, y, width, 100}, language, text_keys::kSettingsDisplay,
           title_font, colours.text);
  const float modes_height = 2 * button + gap;
  auto* modes = E::Element(*screen, "Modes", {left, y - modes_height - gap, width, modes_height})
                    ->AddComponent<ToggleGroup>();
  settings->_qualityToggle =
      ModeToggle(modes->scene_object(), "Quality", {0, step, width, button}, language,
                 text_keys::kSettingsQuality, modes, theme, [settings_ref] {
                   if (settings_ref) settings_ref->ToggleQualityMode(true);
                 });
  settings->_batteryToggle =
      ModeToggle(modes->scene_object(), "Performance", {0, 0, width, button}, language,
                 text_keys::kSettingsPerformance, modes, theme, [settings_ref] {
                   if (settings_ref) settings_ref->ToggleQualityMode(false);
                 });
  y -= modes_height + gap;

  y -= section;
  E::Label(*screen, "Progress", {left, y, width, 100}, language, text_keys::kSettingsProgress,
           title_font, colours.text);
  y -= step;
  Button* delete_button = E::TextButton(*screen, "Delete", {left, y, width, button}, language,
                                        text_keys::kSettingsDelete, {}, theme);

  E::TextButton(
      *screen, "Close", {left, 60, width, button}, language, text_keys::kSettingsClose,
      [] {
        if (HeaderManager* header = HeaderManager::Instance()) header->HideSettings();
      },
      theme);

  // Over the whole screen while it asks, so nothing else is pressed meanwhile.
  SceneObject* panel = E::Element(*screen, "Delete panel", {0, 0, E::kWidth, E::kScreenTop}, false);
  panel->AddComponent<Image>()->SetColor(colours.veil);
  SceneObject* box = E::Element(*panel, "Box", {left, 560, width, 600});
  // Sideways the veil reaches past the scrolling column on every side; the box and its answers
  // stay where they are in the column, which is scrolled to show them (see the Delete button).
  const float panel_bottom = E::kLandscapeScreenTop - E::kScreenTop;
  E::Sideways(*panel, {-kBeyond, panel_bottom - kBeyond, E::kWidth + 2 * kBeyond,
                       E::kScreenTop + 2 * kBeyond - panel_bottom});
  const float box_y = 560 + kBeyond - panel_bottom;
  E::Sideways(*box, {kBeyond + left, box_y, width, 600});
  auto* box_image = box->AddComponent<Image>();
  box_image->SetColor(colours.panel);
  E::StylePanel(*box_image, theme);
  E::Label(*box, "Question", {40, 300, width - 80, 260}, language, text_keys::kDeleteQuestion,
           theme.font_sizes.text, colours.text);
  Ref<SceneObject> panel_ref = panel;
  // The two answers side by side inside the box.
  const float answer_width = (width - 80 - 2 * gap) / 2;
  Button* confirm = E::TextButton(
      *panel, "Confirm", {left + 40, 600, answer_width, button}, language,
      text_keys::kDeleteConfirm,
      [settings_ref, panel_ref] {
        if (settings_ref) settings_ref->DeleteSave();
        if (panel_ref) panel_ref->SetActive(false);
      },
      theme);
  Button* cancel = E::TextButton(
      *panel, "Cancel", {left + 40 + answer_width + 2 * gap, 600, answer_width, button}, language,
      text_keys::kDeleteCancel,
      [panel_ref] {
        if (panel_ref) panel_ref->SetActive(false);
      },
      theme);
  E::Sideways(confirm->scene_object(), {kBeyond + left + 40, box_y + 40, answer_width, button});
  E::Sideways(cancel->scene_object(),
              {kBeyond + left + 40 + answer_width + 2 * gap, box_y + 40, answer_width, button});
  delete_button->AddListener([panel_ref, column_scroll_ref] {
    if (panel_ref) panel_ref->SetActive(true);
    // Sideways, the column scrolls to where the question's box lies whole below the header.
    if (column_scroll_ref && OrientedPlacement::CanvasIsLandscape()) {
      column_scroll_ref->SetVerticalNormalizedPosition(kDeleteBoxScroll);
    }
  });
  settings->_savePanel = panel;
}

}  // namespace hv
