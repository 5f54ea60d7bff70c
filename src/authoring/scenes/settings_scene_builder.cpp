#include "authoring/scenes/settings_scene_builder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/header_manager.h"
#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/row_stack.h"
#include "authoring/scenes/scene_elements.h"
#include "authoring/scenes/scrolling_column.h"
#include "localisation/settings_manager.h"
#include "localisation/spoken_text.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_row_fitter.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"
#include "ui/system_display_watcher.h"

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

// A square button showing `symbol`, which a screen reader reads as `key`'s text.
Button* SymbolButton(SceneObject& parent, const std::string& name, Rect area, const char* symbol,
                     LanguageManager* language, std::string_view key, const BundleTheme& theme,
                     std::function<void()> on_click) {
  using E = SceneElements;
  Button* button = E::TextButton(parent, name, area, language, {}, std::move(on_click), theme);
  Text* text = E::PlainText(button->scene_object(), "Symbol", {0, 0, area.width, area.height},
                            symbol, theme.font_sizes.title, theme.colours.text);
  text->SetAlignment(Text::Alignment::kMiddleCenter);
  button->scene_object().AddComponent<AccessibleLabel>()->SetNameSource(
      SpokenText::Of(language, key));
  return button;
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
  // On the root, which stays active while the screen is hidden: the system's text size and
  // reduced motion are followed wherever the visitor is.
  root->AddComponent<SystemDisplayWatcher>();
  SceneObject* screen = E::Content(*root, "Screen");
  // On a landscape screen the settings keep their portrait column, centred, and scroll under
  // the header: they are taller than the screen there. Its empty top lies under the header.
  E::Sideways(*screen, {(E::kLandscapeWidth - E::kWidth) / 2, E::kLandscapeHeight - E::kHeight,
                        E::kWidth, E::kHeight});
  auto* column_scroll = root->AddComponent<ScrollView>();
  // A scroller for the layout, not a list to a screen reader: the rows are read as the screen's
  // own, after the header.
  root->AddComponent<AccessibleLabel>()->SetRole(AccessibleLabel::Role::kText);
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
  // Larger text pushes the rows below down and lets the screen scroll; the rows are added to it
  // as they are made, each with the room the design keeps above it.
  auto* column = screen->AddComponent<ScrollingColumn>();
  float previous_bottom = E::kScreenTop;
  auto add_row = [&](SceneObject& row, Rect area, bool beside = false) {
    auto* rect = row.GetComponent<RectTransform>();
    if (!rect) return;
    column->AddRow(*rect, beside ? 0 : previous_bottom - (area.y + area.height), beside);
    previous_bottom = beside ? std::min(previous_bottom, area.y) : area.y;
  };
  // Grows `row` to the height of its `label` at larger text sizes.
  auto fit_row = [&](SceneObject& row, Text* label, float padding) {
    auto* fitter = row.AddComponent<TextRowFitter>();
    fitter->_text = label;
    if (auto* rect = row.GetComponent<RectTransform>()) fitter->_minHeight = rect->size().y;
    fitter->_padding = padding;
  };
  auto heading = [&](const std::string& name, Rect area, std::string_view key) {
    TextTranslated* label = E::Label(*screen, name, area, language, key, title_font, colours.text);
    SceneObject& object = label->scene_object();
    fit_row(object, object.GetComponent<Text>(), 0);
    add_row(object, area);
  };
  const float left = theme.spacing.margin;
  const float width = E::kWidth - 2 * left;
  const float button = theme.spacing.button_height;
  const float gap = theme.spacing.gap;
  // From one button to the next, and from a button to the next heading.
  const float step = button + gap;
  // A heading, and from the row above it to the heading's box.
  const float heading_height = 80;
  const float section = heading_height + 3 * gap;
  // Room above and below a control's label once it wraps.
  const float padding = gap;
  float y = E::kScreenTop - 2 * gap - heading_height;
  column->_top = E::kHeight - E::kScreenTop;
  heading("Language", {left, y, width, heading_height}, text_keys::kSettingsLanguage);

  // Indexed by the language's value; the selection mark is each button's first child. Every
  // language of the visit gets a button labelled "settings_" + its name; the slot of none,
  // between english and the visit's further languages, stays empty. Three rows at most, in
  // columns beyond that, so that the buttons below keep their room.
  const std::vector<LanguageManager::Languages> languages = language->FileLanguages();
  const std::size_t columns = (languages.size() + 2) / 3;
  const std::size_t rows = (languages.size() + columns - 1) / columns;
  const float column_width =
      (width - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns);
  std::vector<std::pair<SceneObject*, Rect>> language_buttons;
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
    TextTranslated* label = E::ControlLabel(*object, "Label", {100, 0, column_width - 120, button},
                                            language, text_keys::SettingsLanguageKey(name), theme);
    fit_row(*object, label->scene_object().GetComponent<Text>(), padding);
    language_buttons.emplace_back(object, Rect{x, row_y, column_width, button});
    object->AddComponent<Button>()->AddListener([settings_ref, index] {
      if (settings_ref) settings_ref->ChangeLanguage(index);
    });
    settings->_languageButtonList.resize(static_cast<std::size_t>(index));
    settings->_languageButtonList.push_back(object);
  }
  // Line by line: the buttons of a line side by side.
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns && c * rows + r < language_buttons.size(); ++c) {
      const auto& [object, area] = language_buttons[c * rows + r];
      add_row(*object, area, c > 0);
    }
  }
  y -= static_cast<float>(rows) * step;

  y -= section;
  heading("Display", {left, y, width, heading_height}, text_keys::kSettingsDisplay);
  const float modes_height = 2 * button + gap;
  const Rect modes_area{left, y - modes_height - gap, width, modes_height};
  auto* modes = E::Element(*screen, "Modes", modes_area)->AddComponent<ToggleGroup>();
  // The two modes one under the other, each as high as its label needs.
  modes->scene_object().AddComponent<RowStack>()->_spacing = gap;
  add_row(modes->scene_object(), modes_area);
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
  for (Toggle* toggle : {settings->_qualityToggle.get(), settings->_batteryToggle.get()}) {
    SceneObject& object = toggle->scene_object();
    fit_row(object, object.child(object.child_count() - 1)->GetComponent<Text>(), padding);
  }
  y -= modes_height + gap;

  // The text size: its name and the size in force, then a step smaller and a step larger.
  y -= step;
  SceneObject* size_row = E::Element(*screen, "Text size", {left, y, width, button});
  add_row(*size_row, {left, y, width, button});
  const float symbol_width = button;
  const float value_width = 300;
  const float label_width = width - 2 * symbol_width - value_width - 2 * gap - 20;
  TextTranslated* size_label = E::ControlLabel(*size_row, "Label", {20, 0, label_width, button},
                                               language, text_keys::kSettingsTextSize, theme);
  fit_row(*size_row, size_label->scene_object().GetComponent<Text>(), padding);
  Text* value = E::PlainText(*size_row, "Value", {20 + label_width, 0, value_width, button}, "",
                             theme.font_sizes.button, colours.text);
  value->SetAlignment(Text::Alignment::kMiddleRight);
  settings->_textSizeValue = value;
  Button* smaller =
      SymbolButton(*size_row, "Smaller", {width - 2 * symbol_width - gap, 0, symbol_width, button},
                   "\u2212", language, text_keys::kSettingsTextSmaller, theme, [settings_ref] {
                     if (settings_ref) settings_ref->ChangeTextSize(false);
                   });
  // The size and the smaller button keep to the larger one on a wider row.
  const std::pair<SceneObject*, float> to_the_right[] = {
      {&value->scene_object(), width - (20 + label_width + value_width)},
      {&smaller->scene_object(), symbol_width + gap}};
  for (const auto& [object, right] : to_the_right) {
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetAnchors({1, rect->anchor_min().y}, {1, rect->anchor_max().y});
    rect->SetPivot({1, rect->pivot().y});
    rect->SetAnchoredPosition({-right, rect->anchored_position().y});
  }
  SymbolButton(*size_row, "Larger", {width - symbol_width, 0, symbol_width, button}, "+", language,
               text_keys::kSettingsTextLarger, theme, [settings_ref] {
                 if (settings_ref) settings_ref->ChangeTextSize(true);
               });

  // Reduced motion: on or off by itself, a square box.
  y -= step;
  {
    SceneObject* object = E::Element(*screen, "Reduce motion", {left, y, width, button});
    auto* row = object->AddComponent<Image>();
    row->SetColor(colours.button);
    E::StyleControl(*row, theme);
    auto* toggle = object->AddComponent<Toggle>();
    Image* check =
        E::Picture(*object, "Check", {20, (button - 60) / 2, 60, 60}, nullptr, colours.mark, false);
    E::MarkInBox(*check, false, theme);
    toggle->SetGraphic(check);
    TextTranslated* label = E::ControlLabel(*object, "Label", {100, 0, width - 120, button},
                                            language, text_keys::kSettingsReduceMotion, theme);
    fit_row(*object, label->scene_object().GetComponent<Text>(), padding);
    add_row(*object, {left, y, width, button});
    toggle->AddListener([settings_ref](bool on) {
      if (settings_ref) settings_ref->ToggleReduceMotion(on);
    });
    settings->_reduceMotionToggle = toggle;
  }

  y -= section;
  heading("Progress", {left, y, width, heading_height}, text_keys::kSettingsProgress);
  y -= step;
  Button* delete_button = E::TextButton(*screen, "Delete", {left, y, width, button}, language,
                                        text_keys::kSettingsDelete, {}, theme);
  fit_row(delete_button->scene_object(),
          delete_button->scene_object().child(0)->GetComponent<Text>(), padding);
  add_row(delete_button->scene_object(), {left, y, width, button});

  const float close_bottom = 2 * gap;
  Button* close = E::TextButton(
      *screen, "Close", {left, close_bottom, width, button}, language, text_keys::kSettingsClose,
      [] {
        if (HeaderManager* header = HeaderManager::Instance()) header->HideSettings();
      },
      theme);
  fit_row(close->scene_object(), close->scene_object().child(0)->GetComponent<Text>(), padding);
  column->SetBottomRow(*close->scene_object().GetComponent<RectTransform>(), 2 * gap);
  column->_bottomMargin = close_bottom;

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
  TextTranslated* question =
      E::Label(*box, "Question", {40, 300, width - 80, 260}, language, text_keys::kDeleteQuestion,
               theme.font_sizes.text, colours.text);
  {
    // From the box's top, as high as its lines; with larger text the box grows upwards to hold
    // them above the answers.
    auto* rect = question->scene_object().GetComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({40, -40});
    rect->SetSizeDelta({-80, 260});
    question->scene_object().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::kPreferredSize);
    auto* fitter = box->AddComponent<TextRowFitter>();
    fitter->_text = question->scene_object().GetComponent<Text>();
    fitter->_minHeight = 600;
    fitter->_padding = 40;
    // The answers' row and the room around it.
    fitter->_below = 200;
    fitter->_keepTop = false;
  }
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
