#include "authoring/scenes/header_scene_builder.h"

#include <functional>

#include "app/element_list_menu_ui.h"
#include "app/header_manager.h"
#include "app/list_menu_ui.h"
#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/panel_trigger_animation.h"
#include "authoring/scenes/row_stack.h"
#include "authoring/scenes/scene_elements.h"
#include "localisation/spoken_text.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/animator.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_row_fitter.h"

namespace hv {
namespace {

constexpr float kMenuWidth = 960;
// The strip's square buttons, apart from each other and from the screen's edges.
constexpr float kIconButton = 140;
constexpr float kIconGap = 24;
constexpr float kEdge = 20;

// What a header button does, drawn on it: a symbol of the interface font, the same in every
// language. A screen reader reads `key`'s text instead; its label is returned.
AccessibleLabel* Icon(SceneObject& button, const char* symbol, const BundleTheme& theme,
                      LanguageManager* language, std::string_view key) {
  Text* icon = SceneElements::PlainText(button, "Icon", {0, 0, kIconButton, kIconButton}, symbol,
                                        80, theme.colours.text);
  icon->SetAlignment(Text::Alignment::kMiddleCenter);
  // A symbol, not words: it keeps to its button whatever the text size.
  icon->SetBestFit(icon->font_size());
  auto* label = button.AddComponent<AccessibleLabel>();
  label->SetNameSource(SpokenText::Of(language, key));
  return label;
}

}  // namespace

void HeaderSceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  const BundleTheme::Colours& colours = theme.colours;
  const BundleTheme::FontSizes& fonts = theme.font_sizes;
  const float row_height = theme.spacing.row_height;
  SceneObject* root = E::Root(scene, "Header");
  // On a landscape screen the strip runs along the whole top, its buttons at its ends.
  E::LayOutLandscape(*root);
  // Above the screens loaded after it, so that the list covers them while it is open.
  root->AddComponent<SortingOrder>()->SetOrder(kHeaderOrder);
  SceneObject* bar = E::Content(*root, "Bar");
  // Created before the list below it: its creation adds the list's rows.
  auto* header = bar->AddComponent<HeaderManager>();
  Ref<HeaderManager> header_ref = header;

  // The list, drawn under the strip so that the strip's buttons stay reachable while it is open.
  SceneObject* outside = E::Element(*bar, "Outside", {0, 0, E::kWidth, E::kScreenTop}, false);
  outside->AddComponent<Image>()->SetColor(colours.veil);
  auto* outside_button = outside->AddComponent<Button>();
  // A screen reader closes the list with its own back gesture, not by the veil.
  auto* outside_label = outside->AddComponent<AccessibleLabel>();
  outside_label->SetRole(AccessibleLabel::Role::kHidden);
  outside_label->SetGoesBack(true);

  const float menu_left = (E::kWidth - kMenuWidth) / 2;
  SceneObject* menu = E::Element(*bar, "Menu", {menu_left, 120, kMenuWidth, E::kScreenTop - 160});
  // A centred column of the same width on a landscape screen, rather than a stretched panel.
  E::Sideways(*menu,
              {(E::kLandscapeWidth - kMenuWidth) / 2, 40, kMenuWidth, E::kLandscapeScreenTop - 80});
  menu->AddComponent<Image>()->SetColor(colours.panel);
  auto* group = menu->AddComponent<ElementGroup>();
  auto* menu_label = menu->AddComponent<AccessibleLabel>();
  menu_label->SetRole(AccessibleLabel::Role::kDialog);
  menu_label->SetNameSource(SpokenText::Of(language, text_keys::kListTitle));
  auto* animator = menu->AddComponent<Animator>();
  auto* list = menu->AddComponent<ListMenuUI>();
  list->_animator = animator;
  list->_outsideArea = outside;
  auto* animation = menu->AddComponent<PanelTriggerAnimation>();
  animation->_animator = animator;
  animation->_group = group;
  Ref<ListMenuUI> list_ref = list;
  outside_button->AddListener([list_ref] {
    if (list_ref) list_ref->Hide();
  });
  const float menu_height = E::kScreenTop - 160;
  TextTranslated* list_title =
      E::Label(*menu, "Title", {40, menu_height - 120, kMenuWidth - 80, 100}, language,
               text_keys::kListTitle, fonts.title, colours.text);
  // One line above the rows: with larger text a long title is drawn smaller, never under its
  // designed size, rather than running onto them.
  if (Text* text = list_title->scene_object().GetComponent<Text>()) {
    text->SetBestFit(text->font_size());
  }
  // The rows scroll under the title, inside the panel's margin: a long visit's last rows are
  // reached by a swipe.
  SceneObject* viewport =
      E::Element(*menu, "Viewport", {30, 30, kMenuWidth - 60, menu_height - 150 - 30});
  SceneObject* rows = E::Element(*menu, "Rows", {30, menu_height - 150, kMenuWidth - 60, 0});
  rows->AddComponent<RowStack>();
  auto* scroll = rows->AddComponent<ScrollView>();
  scroll->SetViewport(viewport->GetComponent<RectTransform>());
  scroll->SetContent(rows->GetComponent<RectTransform>());
  list->_content = rows;

  // The row template, kept hidden beside the rows; its name comes first among its texts so that
  // a row is tapped by the interest point's name.
  SceneObject* row_object = E::Element(*menu, "Row", {30, 0, kMenuWidth - 60, row_height}, false);
  row_object->AddComponent<Image>()->SetColor(colours.button);
  auto* row = row_object->AddComponent<ElementListMenuUI>();
  row->_button = row_object->AddComponent<Button>();
  row->_visitedIdImage =
      E::Picture(*row_object, "Mark", {20, 20, 100, 100}, nullptr, colours.mark, false);
  row->_name =
      E::Label(*row_object, "Name", {140, 20, 560, 100}, language, "", fonts.text, colours.text);
  {
    // With larger text a long name wraps and the row grows to its lines, the name spanning it
    // from the number to the blazon, however wide the row is laid out.
    constexpr float kNameLeft = 140, kNameRight = 160;
    auto* rect = row->_name->scene_object().GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({-(kNameLeft + kNameRight), -40});
    rect->SetAnchoredPosition({(kNameLeft - kNameRight) / 2, 0});
    auto* fitter = row_object->AddComponent<TextRowFitter>();
    fitter->_text = row->_name->scene_object().GetComponent<Text>();
    fitter->_minHeight = row_height;
    fitter->_padding = 20;
  }
  row->_id = E::PlainText(*row_object, "Number", {20, 20, 100, 100}, "", fonts.text, colours.text);
  // A number does not wrap: with larger text, or two digits, it is drawn smaller to keep to its
  // box beside the name.
  row->_id->SetBestFit(row->_id->font_size() * 3 / 4);
  row->_defaultBlasonImage = assets.sprite(assets.bundle().default_blazon);
  row->_blasonImage = E::Picture(*row_object, "Blazon", {kMenuWidth - 60 - 130, 15, 110, 110},
                                 row->_defaultBlasonImage.get(), Color::White(), false);
  list->_elementTemplate = row;

  // The strip.
  E::Picture(*bar, "Background", {0, E::kScreenTop, E::kWidth, E::kHeaderHeight}, nullptr,
             colours.header);
  const float y = E::kScreenTop + (E::kHeaderHeight - kIconButton) / 2;
  const float settings_x = E::kWidth - kEdge - kIconButton;
  const float list_x = settings_x - kIconGap - kIconButton;
  const float title_x = kEdge + kIconButton + kEdge;
  const float title_width = list_x - kEdge - title_x;
  // The same strip on the landscape reference: the list button beside the settings one and the
  // title over what lies between the back button and them.
  const float wide_settings_x = E::kLandscapeWidth - kEdge - kIconButton;
  const float wide_list_x = wide_settings_x - kIconGap - kIconButton;
  const float wide_title_width = wide_list_x - kEdge - title_x;
  const float wide_y = E::kLandscapeScreenTop + (E::kHeaderHeight - kIconButton) / 2;
  auto* back = E::TextButton(
      *bar, "Back", {kEdge, y, kIconButton, kIconButton}, language, "",
      [header_ref] {
        if (header_ref) header_ref->OpenMap();
      },
      theme);
  // Nothing to go back to before an interest point or the settings are opened.
  back->SetInteractable(false);
  Icon(back->scene_object(), "\u2190", theme, language, text_keys::kHeaderBack)  // ←
      ->SetGoesBack(true);
  // The title above the subtitle, both within the strip: room for two lines of a shrunk title.
  auto* title = E::Label(*bar, "Title", {title_x, E::kScreenTop + 70, title_width, 118}, language,
                         text_keys::kHeaderTitle, fonts.title, colours.header_text);
  auto* subtitle = E::Label(*bar, "Subtitle", {title_x, E::kScreenTop + 12, title_width, 56},
                            language, text_keys::kHeaderMap, fonts.text, colours.header_text);
  title->scene_object().AddComponent<AccessibleLabel>()->SetRole(AccessibleLabel::Role::kHeading);
  E::Sideways(title->scene_object(), {title_x, E::kLandscapeScreenTop + 70, wide_title_width, 118});
  E::Sideways(subtitle->scene_object(),
              {title_x, E::kLandscapeScreenTop + 12, wide_title_width, 56});
  // A long interest point name shrinks, onto a second line if need be, and past half its size
  // ends with an ellipsis rather than running over the subtitle.
  for (TextTranslated* label : {title, subtitle}) {
    Text* text = label->scene_object().GetComponent<Text>();
    text->SetBestFit(text->font_size() / 2);
    text->SetEllipsis(true);
    text->SetAlignment(Text::Alignment::kLowerLeft);
  }
  Button* list_button = E::TextButton(
      *bar, "List", {list_x, y, kIconButton, kIconButton}, language, "",
      [header_ref] {
        if (header_ref) header_ref->ToggleInterestPointsListDisplay();
      },
      theme);
  Icon(list_button->scene_object(), "\u2630", theme, language, text_keys::kHeaderList);  // ☰
  E::Sideways(list_button->scene_object(), {wide_list_x, wide_y, kIconButton, kIconButton});
  Button* settings_button = E::TextButton(
      *bar, "Settings", {settings_x, y, kIconButton, kIconButton}, language, "",
      [header_ref] {
        if (header_ref) header_ref->OpenSettings();
      },
      theme);
  Icon(settings_button->scene_object(), "\u2699", theme, language,
       text_keys::kHeaderSettings);  // ⚙

  header->_headerTitle = title;
  header->_headerSubtitle = subtitle;
  header->_interestPointList = list;
  header->_interestPoints = assets.interest_point_list();
  header->_currentInterestPoint = assets.current_interest_point();
  header->_languageManager = language;
  header->_mapButton = back;
}

}  // namespace hv
