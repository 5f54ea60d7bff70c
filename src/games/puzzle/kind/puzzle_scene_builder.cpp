#include "games/puzzle/kind/puzzle_scene_builder.h"

#include <algorithm>
#include <string>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/scene_elements.h"
#include "games/drag_drop/draggable_word.h"
#include "games/drag_drop/droppable_word.h"
#include "games/puzzle/kind/puzzle_parameters.h"
#include "games/puzzle/puzzle_manager.h"
#include "localisation/spoken_text.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"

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

constexpr Rect kBoardArea{60, 1050, 960, 640};
constexpr Rect kPileArea{60, 410, 960, 590};
constexpr float kButtonsY = 250;
// The least room between two pieces of the pile.
constexpr float kPileGap = 20;
constexpr Color kSlotColor{1, 1, 1, 0.45f};
constexpr Color kGuideColor{1, 1, 1, 0.3f};
constexpr int kArrowFont = 64;
// Sideways: the margin around and between the board, its pile and the buttons.
constexpr float kWideMargin = 40;
constexpr float kValidateWidth = 500;
constexpr float kArrowWidth = 200;

// Width over height of the whole picture the pieces make.
float PictureAspect(const VisitAssets& assets, const PuzzleParameters& puzzle) {
  // A cut picture gives its own shape, such as 1200 by 800 for 1.5. Separate pieces are judged by
  // the first one: a square piece on 3 columns and 2 rows also gives 1.5. If the texture or sprite
  // is absent or has no usable size, the last line assumes square cells.
  if (!puzzle.picture.empty()) {
    const Texture* texture = assets.texture(puzzle.picture);
    if (texture && texture->height() > 0) {
      return static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    }
  } else if (!puzzle.pieces.empty()) {
    const Sprite* sprite = assets.sprite(puzzle.pieces.front());
    if (sprite && sprite->aspect_ratio() > 0) {
      return sprite->aspect_ratio() * static_cast<float>(puzzle.columns) /
             static_cast<float>(puzzle.rows);
    }
  }
  return static_cast<float>(puzzle.columns) / static_cast<float>(puzzle.rows);
}

// The largest rectangle of `aspect` inside `area`, centred.
Rect Fit(Rect area, float aspect) {
  // Tries the full width first and falls back to the full height. In the 960 by 640 board area an
  // aspect of 3 gives 960 by 320, moved up by 160; an aspect of 1 would be 960 high, so it becomes
  // 640 by 640, moved right by 160. The aspect must be above zero.
  float width = area.width;
  float height = width / aspect;
  if (height > area.height) {
    height = area.height;
    width = height * aspect;
  }
  return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

// How the pile lays out its pieces: the grid that lets them be largest without overlapping,
// and the share of the board's full size that they (and so the board) keep for it.
struct PileGrid {
  int columns = 1;
  int rows = 1;
  float scale = 1;
};

PileGrid ChoosePileGrid(int n, float width, float height) {
  PileGrid best;
  best.scale = 0;
  for (int columns = 1; columns <= std::max(1, n); ++columns) {
    const int rows = (n + columns - 1) / columns;
    const float scale = std::min({1.0f,
                                  (kPileArea.width - static_cast<float>(columns - 1) * kPileGap) /
                                      (static_cast<float>(columns) * width),
                                  (kPileArea.height - static_cast<float>(rows - 1) * kPileGap) /
                                      (static_cast<float>(rows) * height)});
    if (scale > best.scale) best = {columns, rows, scale};
  }
  return best;
}

// Where piece `i` rests in the pile: in its cell of the grid, spread over the pile's area.
Vector2 PileHome(int i, const PileGrid& grid, float width, float height) {
  const int column = i % grid.columns;
  const int row = i / grid.columns;
  const float free_x = std::max(0.0f, kPileArea.width - width);
  const float free_y = std::max(0.0f, kPileArea.height - height);
  const float x =
      grid.columns == 1 ? free_x / 2 : free_x * static_cast<float>(column) / (grid.columns - 1);
  const float y = grid.rows == 1
                      ? free_y / 2
                      : free_y * static_cast<float>(grid.rows - 1 - row) / (grid.rows - 1);
  return {x, y};
}

// A piece or a slot: held by its bottom-left corner at a fixed place in its parent, so that a
// piece gliding to a slot's position covers the slot exactly, whatever the canvas's shape.
SceneObject* BoardElement(SceneObject& parent, const std::string& name, Rect area) {
  SceneObject* object = parent.CreateChild(name);
  auto* rect = object->AddComponent<RectTransform>();
  // Both anchors and the pivot sit in the bottom-left corner, so the size and position given here
  // are plain offsets that do not stretch with the parent.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({area.width, area.height});
  rect->SetAnchoredPosition({area.x, area.y});
  return object;
}

}  // namespace

void PuzzleSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                               const PuzzleParameters& puzzle, ContentGame* content) {
  using G = GameSceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  auto* manager = screen->AddComponent<PuzzleManager>();
  Ref<PuzzleManager> manager_ref = manager;
  manager->_contentGame = content;
  Image* background = E::Picture(*screen, "Background", G::Area(), nullptr, theme.colours.panel);
  E::Sideways(background->scene_object(), G::LandscapeArea(), E::Across::kStretch);

  // The board as large as its area allows while the pile can still hold every piece side by
  // side: pieces are the size of their slots.
  const int count = puzzle.PieceCount();
  Rect board_rect = Fit(kBoardArea, PictureAspect(assets, puzzle));
  const PileGrid grid = ChoosePileGrid(count, board_rect.width / static_cast<float>(puzzle.columns),
                                       board_rect.height / static_cast<float>(puzzle.rows));
  if (grid.scale < 1) {
    const float w = board_rect.width * grid.scale, h = board_rect.height * grid.scale;
    board_rect = {board_rect.x + (board_rect.width - w) / 2,
                  board_rect.y + (board_rect.height - h) / 2, w, h};
  }
  SceneObject* board = E::Element(*screen, "Board", board_rect);
  // Its slots are placed inside it at their size: it keeps its shape on a wider screen.
  E::KeepSize(*board);
  Texture* texture = puzzle.picture.empty() ? nullptr : assets.texture(puzzle.picture);
  if (texture) {
    // The whole picture, faint, shows where the pieces go.
    auto* guide = E::Fill(*board, "Guide")->AddComponent<RawImage>();
    guide->SetTexture(texture);
    guide->SetColor(kGuideColor);
    guide->SetRaycastTarget(false);
  }
  SceneObject* pile = E::Element(*screen, "Pieces", kPileArea);
  // Centred under the board like it, its pieces where they were laid out.
  E::KeepSize(*pile);
  manager->_draggablesParent = pile;

  const float width = board_rect.width / static_cast<float>(puzzle.columns);
  const float height = board_rect.height / static_cast<float>(puzzle.rows);
  for (int i = 0; i < count; ++i) {
    const int row = i / puzzle.columns;
    const int column = i % puzzle.columns;
    const std::string number = std::to_string(i + 1);
    const Rect cell{static_cast<float>(column) * width,
                    static_cast<float>(puzzle.rows - 1 - row) * height, width, height};
    SceneObject* slot = BoardElement(*board, "Slot " + number, cell);
    slot->AddComponent<Image>()->SetColor(kSlotColor);
    NameByNumber(*slot, language, text_keys::kGameSlot, i + 1);
    auto* droppable = slot->AddComponent<DroppableWord>();
    droppable->_slotId = i + 1;
    manager->_droppableElements.emplace_back(droppable);

    const Vector2 home = PileHome(i, grid, width, height);
    SceneObject* piece = BoardElement(*pile, "Piece " + number, {home.x, home.y, width, height});
    if (texture) {
      auto* image = piece->AddComponent<RawImage>();
      image->SetTexture(texture);
      image->SetUvRect({static_cast<float>(column) / static_cast<float>(puzzle.columns),
                        static_cast<float>(puzzle.rows - 1 - row) / static_cast<float>(puzzle.rows),
                        1.0f / static_cast<float>(puzzle.columns),
                        1.0f / static_cast<float>(puzzle.rows)});
    } else {
      const auto index = static_cast<std::size_t>(i);
      const Sprite* sprite =
          index < puzzle.pieces.size() ? assets.sprite(puzzle.pieces[index]) : nullptr;
      piece->AddComponent<Image>()->SetSprite(sprite);
    }
    NameByNumber(*piece, language, text_keys::kGamePiece, i + 1);
    auto* draggable = piece->AddComponent<DraggableWord>();
    draggable->_id = i + 1;
    draggable->_canBeDraggedAgain = puzzle.movable;
    manager->_draggableElements.emplace_back(draggable);
  }

  const float button_height = theme.spacing.button_height;
  Button* previous = E::TextButton(
      *screen, "Previous", {60, kButtonsY, kArrowWidth, button_height}, language, {},
      [manager_ref] {
        if (manager_ref) manager_ref->PreviousImage();
      },
      theme);
  Text* previous_arrow =
      E::PlainText(previous->scene_object(), "Label", {0, 0, kArrowWidth, button_height}, "<",
                   kArrowFont, theme.colours.text);
  previous_arrow->SetAlignment(Text::Alignment::kMiddleCenter);
  // A symbol keeps to its button whatever the text size.
  previous_arrow->SetBestFit(kArrowFont);
  Button* validate = E::TextButton(
      *screen, "Validate", {290, kButtonsY, kValidateWidth, button_height}, language,
      text_keys::kQuizValidate,
      [manager_ref] {
        if (manager_ref) manager_ref->Validate();
      },
      theme);
  Button* next = E::TextButton(
      *screen, "Next", {820, kButtonsY, kArrowWidth, button_height}, language, {},
      [manager_ref] {
        if (manager_ref) manager_ref->NextImage();
      },
      theme);
  Text* next_arrow = E::PlainText(next->scene_object(), "Label", {0, 0, kArrowWidth, button_height},
                                  ">", kArrowFont, theme.colours.text);
  next_arrow->SetAlignment(Text::Alignment::kMiddleCenter);
  // A symbol keeps to its button whatever the text size.
  next_arrow->SetBestFit(kArrowFont);

  // Sideways, the board above its pile on the left, both drawn at one scale so that a piece
  // still covers its slot, and the buttons on the right at their size.
  const Rect wide = G::LandscapeArea();
  const float column_width = wide.width - kValidateWidth - 4 * kWideMargin;
  const float scale =
      std::min({1.0f, (wide.height - 3 * kWideMargin) / (board_rect.height + kPileArea.height),
                column_width / std::max(board_rect.width, kPileArea.width)});
  const Vector2 board_size{board_rect.width * scale, board_rect.height * scale};
  const Vector2 pile_size{kPileArea.width * scale, kPileArea.height * scale};
  const float column_bottom = (wide.height - board_size.y - kWideMargin - pile_size.y) / 2;
  const float column_centre = kWideMargin + pile_size.x / 2;
  G::SidewaysScaled(
      *pile, {column_centre - pile_size.x / 2, column_bottom, pile_size.x, pile_size.y}, scale);
  G::SidewaysScaled(*board,
                    {column_centre - board_size.x / 2, column_bottom + pile_size.y + kWideMargin,
                     board_size.x, board_size.y},
                    scale);
  const float controls_x = wide.width - kWideMargin - kValidateWidth;
  const float arrows_y = wide.height / 2 + kWideMargin / 2;
  E::Sideways(previous->scene_object(), {controls_x, arrows_y, kArrowWidth, button_height},
              E::Across::kEnd);
  E::Sideways(next->scene_object(),
              {controls_x + kValidateWidth - kArrowWidth, arrows_y, kArrowWidth, button_height},
              E::Across::kEnd);
  E::Sideways(validate->scene_object(),
              {controls_x, arrows_y - kWideMargin - button_height, kValidateWidth, button_height},
              E::Across::kEnd);

  SceneObject* introduction = G::IntroductionPanel(*screen, assets, puzzle.introduction_key);
  // Each game begins with the pieces shuffled.
  G::OnPanelButton(introduction, "Start", [manager_ref] {
    if (manager_ref) manager_ref->ResetGame();
  });
  manager->_panelIntroduction = introduction;
  SceneObject* fail = G::FailPanel(*screen, assets, puzzle.fail_key);
  G::OnPanelButton(fail, "Retry", [manager_ref] {
    if (manager_ref) manager_ref->ReleaseIncorrectElements();
  });
  manager->_panelFail = fail;
  manager->_panelEnd = G::EndPanel(*screen, assets, puzzle.end_key);
}

}  // namespace hv
