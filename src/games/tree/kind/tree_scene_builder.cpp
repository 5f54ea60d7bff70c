#include "games/tree/kind/tree_scene_builder.h"

#include <algorithm>
#include <string>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/scene_elements.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "games/tree/kind/tree_parameters.h"
#include "games/tree/tree_game_manager.h"
#include "localisation/spoken_text.h"
#include "localisation/text_translated.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "ui/sprite_changer.h"

namespace hv {
namespace {

using E = SceneElements;

// A piece or a slot with no text of its own, read as "Slot 3" in the language shown.
void NameByNumber(SceneObject& object, LanguageManager* language, std::string_view key,
                  int number) {
  auto* label = object.AddComponent<AccessibleLabel>();
  label->SetRole(AccessibleLabel::Role::kButton);
  label->SetNameSource(SpokenText::Of(language, key, number));
}

// Up to twelve words, four a row, below the tree; a slot is the size of a word, so that a word
// that glides into it covers it exactly.
constexpr Rect kTreeArea{40, 710, 1000, 990};
constexpr Rect kWordsArea{0, 390, 1080, 300};
constexpr std::size_t kWordsPerRow = 4;
constexpr float kWordWidth = 240;
constexpr float kWordHeight = 80;
constexpr float kMarkSize = 64;
constexpr Color kSlotColor{1, 1, 1, 0.75f};
// Sideways the words are drawn larger (the canvas's unit is larger on the glass there is none
// to spare) and stand in a column right of the tree.
constexpr float kWideMargin = 40;
constexpr float kWideWordHeight = 130;
constexpr float kWideWordGap = 30;

// A board element's landscape placement: its bottom-left corner at `area`'s in its parent.
void SidewaysCorner(SceneObject& object, Rect area) {
  auto* oriented = object.GetComponent<OrientedPlacement>();
  if (!oriented) {
    oriented = object.AddComponent<OrientedPlacement>();
    oriented->SetPortrait(OrientedPlacement::Placement::Of(*object.GetComponent<RectTransform>()));
  }
  oriented->SetLandscape({{0, 0}, {0, 0}, {0, 0}, {area.width, area.height}, {area.x, area.y}});
}

// A piece or a slot: held by its bottom-left corner at a fixed place in its parent, so that a
// piece gliding to a slot's position covers the slot exactly, whatever the canvas's shape.
SceneObject* BoardElement(SceneObject& parent, const std::string& name, Rect area) {
  SceneObject* object = parent.CreateChild(name);
  auto* rect = object->AddComponent<RectTransform>();
  // With both anchors on one point, the size delta is the element's full size.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({area.width, area.height});
  rect->SetAnchoredPosition({area.x, area.y});
  return object;
}

// Returns the largest rectangle of the given width over height that fits in `area`, centred. Full
// width is tried first, then full height: for kTreeArea and 0.75 the height would be 1333, above
// 990, so the result is 742.5 by 990 at x = 40 + 128.75. A ratio of zero or less fills the whole
// area.
Rect Fit(Rect area, float aspect) {
  float width = area.width;
  float height = aspect > 0 ? width / aspect : area.height;
  if (height > area.height) {
    height = area.height;
    width = height * aspect;
  }
  return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace

void TreeSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                             const TreeParameters& tree, ContentGame* content) {
  using G = GameSceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  const bool sideways = E::LaysOutLandscape(*screen);
  auto* manager = screen->AddComponent<TreeGameManager>();
  Ref<TreeGameManager> manager_ref = manager;
  manager->_contentGame = content;
  Image* background = E::Picture(*screen, "Background", G::Area(), nullptr, theme.colours.panel);
  E::Sideways(background->scene_object(), G::LandscapeArea(), E::Across::kStretch);

  const Sprite* picture = assets.sprite(tree.picture);
  const float aspect = picture && picture->aspect_ratio() > 0 ? picture->aspect_ratio() : 0.75f;
  const Rect area = Fit(kTreeArea, aspect);
  SceneObject* tree_object = &E::Picture(*screen, "Tree", area, picture)->scene_object();
  // Slot positions are in the picture's pixels from its top-left corner.
  const float picture_width = picture && picture->width() > 0 ? picture->width() : area.width;
  const float scale = area.width / picture_width;
  // Sideways, the tree on the left as high as the screen allows, and the words larger: the
  // tree's slots grow with them, drawn at the tree's scale.
  const Rect wide = G::LandscapeArea();
  const float tree_scale = std::min(1.0f, (wide.height - 2 * kWideMargin) / area.height);
  const Vector2 wide_tree{area.width * tree_scale, area.height * tree_scale};
  G::SidewaysScaled(*tree_object,
                    {kWideMargin, (wide.height - wide_tree.y) / 2, wide_tree.x, wide_tree.y},
                    tree_scale, E::Across::kStart);
  const float region_x = 2 * kWideMargin + wide_tree.x;
  const float region_width = wide.width - region_x - kWideMargin;
  const std::size_t wide_per_row = tree.words.size() > 8 ? 3 : 2;
  const float wide_word_width =
      std::min(300.0f, (region_width - (wide_per_row - 1) * kWideWordGap) / wide_per_row);
  Sprite* right = assets.sprite(tree.right_mark);
  Sprite* wrong = assets.sprite(tree.wrong_mark);
  for (std::size_t i = 0; i < tree.slots.size(); ++i) {
    const TreeParameters::Slot& slot = tree.slots[i];
    const float cx =
        std::clamp(slot.position.x * scale, kWordWidth / 2, area.width - kWordWidth / 2);
    const float cy = std::clamp(area.height - slot.position.y * scale, kWordHeight / 2,
                                area.height - kWordHeight / 2);
    SceneObject* slot_object =
        BoardElement(*tree_object, "Slot " + std::to_string(i + 1),
                     {cx - kWordWidth / 2, cy - kWordHeight / 2, kWordWidth, kWordHeight});
    slot_object->AddComponent<Image>()->SetColor(kSlotColor);
    if (sideways) {
      const Vector2 size{wide_word_width / tree_scale, kWideWordHeight / tree_scale};
      SidewaysCorner(*slot_object, {cx - size.x / 2, cy - size.y / 2, size.x, size.y});
    }
    NameByNumber(*slot_object, language, text_keys::kGameSlot, static_cast<int>(i) + 1);
    auto* droppable = slot_object->AddComponent<DroppableWord>();
    const auto expected = std::find(tree.words.begin(), tree.words.end(), slot.word);
    droppable->_slotId = static_cast<std::int32_t>(expected - tree.words.begin()) + 1;
    manager->_droppableWords.emplace_back(droppable);
    // The mark sits just right of the slot, where a word placed in the slot leaves it seen.
    SceneObject* mark =
        &E::Picture(*slot_object, "Mark",
                    {kWordWidth + 8, (kWordHeight - kMarkSize) / 2, kMarkSize, kMarkSize}, nullptr,
                    Color::White(), false)
             ->scene_object();
    // Beside the larger slot, at its own size.
    if (sideways) {
      auto* oriented = mark->AddComponent<OrientedPlacement>();
      oriented->SetPortrait(OrientedPlacement::Placement::Of(*mark->GetComponent<RectTransform>()));
      oriented->SetLandscape({{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {kMarkSize, kMarkSize}, {8, 0}});
    }
    auto* check = mark->AddComponent<SpriteChanger>();
    check->_sprites = {wrong, right};
    check->_spriteEnabled = false;
    manager->_checks.emplace_back(check);
  }

  SceneObject* words = E::Element(*screen, "Words", kWordsArea);
  const std::size_t wide_rows = (tree.words.size() + wide_per_row - 1) / wide_per_row;
  const Vector2 wide_words{
      static_cast<float>(wide_per_row) * wide_word_width + (wide_per_row - 1) * kWideWordGap,
      static_cast<float>(wide_rows) * (kWideWordHeight + kWideWordGap) - kWideWordGap};
  const float button_height = theme.spacing.button_height;
  const float wide_bottom = (wide.height - wide_words.y - 2 * kWideWordGap - button_height) / 2;
  const Rect wide_button{region_x + (region_width - G::PanelButtonArea(assets).width) / 2,
                         wide_bottom, G::PanelButtonArea(assets).width, button_height};
  E::Sideways(*words, {region_x + (region_width - wide_words.x) / 2,
                       wide_bottom + button_height + 2 * kWideWordGap, wide_words.x, wide_words.y});
  const std::size_t per_row = kWordsPerRow;
  const float gap_x = (kWordsArea.width - per_row * kWordWidth) / (per_row + 1);
  for (std::size_t i = 0; i < tree.words.size(); ++i) {
    const float x = gap_x + static_cast<float>(i % per_row) * (kWordWidth + gap_x);
    const float y =
        kWordsArea.height - kWordHeight - static_cast<float>(i / per_row) * (kWordHeight + 20);
    SceneObject* word =
        BoardElement(*words, "Word " + std::to_string(i + 1), {x, y, kWordWidth, kWordHeight});
    if (sideways) {
      SidewaysCorner(*word,
                     {static_cast<float>(i % wide_per_row) * (wide_word_width + kWideWordGap),
                      wide_words.y - kWideWordHeight -
                          static_cast<float>(i / wide_per_row) * (kWideWordHeight + kWideWordGap),
                      wide_word_width, kWideWordHeight});
    }
    word->AddComponent<Image>()->SetColor(theme.colours.button);
    Text* label = E::Label(*word, "Label", {0, 0, kWordWidth, kWordHeight}, language, tree.words[i],
                           theme.font_sizes.button, theme.colours.text)
                      ->scene_object()
                      .GetComponent<Text>();
    label->SetAlignment(Text::Alignment::kMiddleCenter);
    // A word is dragged whole onto its slot: with larger text it is drawn smaller, down to its
    // designed size, rather than broken or run out of its tile.
    label->SetBestFit(label->font_size());
    auto* draggable = word->AddComponent<DraggableWord>();
    draggable->_id = static_cast<std::int32_t>(i) + 1;
    draggable->_textKey = tree.words[i];
    draggable->_canBeDraggedAgain = tree.movable;
    manager->_draggableWords.emplace_back(draggable);
  }

  const Rect button = G::PanelButtonArea(assets);
  const Rect buttons{button.x, 250, button.width, button.height};
  manager->_validate = E::TextButton(
      *screen, "Validate", buttons, language, text_keys::kQuizValidate,
      [manager_ref] {
        if (manager_ref) manager_ref->Validate();
      },
      theme);
  manager->_restart = E::TextButton(
      *screen, "Restart", buttons, language, text_keys::kGameRetry,
      [manager_ref] {
        if (manager_ref) manager_ref->Restart();
      },
      theme);
  E::Sideways(manager->_validate->scene_object(), wide_button);
  E::Sideways(manager->_restart->scene_object(), wide_button);

  manager->_panelIntroduction = G::IntroductionPanel(*screen, assets, tree.introduction_key);
  manager->_panelEnd = G::EndPanel(*screen, assets, tree.end_key);
}

}  // namespace hv
