#include "games/word_search/kind/word_search_scene_builder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/scene_elements.h"
#include "games/word_search/kind/word_search_parameters.h"
#include "games/word_search/letter.h"
#include "games/word_search/word_search_countdown.h"
#include "games/word_search/word_search_grid.h"
#include "games/word_search/word_search_manager.h"
#include "localisation/language_manager.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

using E = SceneElements;

// `key`'s text in the language shown; empty before a language is loaded.
std::string Spoken(LanguageManager* language, std::string_view key) {
  return language && language->_isLoaded ? language->GetText(std::string(key)).value_or("") : "";
}

// A tile read as a reader would say it, with its place: "L, row 1, column 1", and ", found"
// after it once it is part of a found word.
void NameLetter(Letter& letter, LanguageManager* language, std::size_t row, std::size_t column) {
  auto* label = letter.scene_object().AddComponent<AccessibleLabel>();
  label->SetRole(AccessibleLabel::Role::kButton);
  Ref<Letter> tile = &letter;
  label->SetNameSource([tile, language, row, column] {
    if (!tile) return std::string();
    std::string name = tile->_char + ", " + Spoken(language, text_keys::kWordSearchRow) + " " +
                       std::to_string(row) + ", " + Spoken(language, text_keys::kWordSearchColumn) +
                       " " + std::to_string(column);
    if (tile->_state == Letter::State::Validated) {
      name += ", " + Spoken(language, text_keys::kWordSearchFound);
    }
    return name;
  });
}

constexpr Rect kWordsArea{60, 1450, 960, 250};
constexpr Rect kGridArea{60, 420, 960, 1000};
constexpr float kMaxTile = 150;
constexpr float kTileGap = 6;
// Sideways: the grid on the left, the words to find in one column on its right.
constexpr float kWideMargin = 40;
constexpr float kWideWordHeight = 90;
// The grid is as high as the screen allows: its rows share what lies below the header.
constexpr float kWideGridMargin = 20;
constexpr float kWideTimeHeight = 100;

}  // namespace

void WordSearchSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                                   const WordSearchParameters& search, ContentGame* content) {
  using G = GameSceneElements;
  const BundleTheme& theme = assets.bundle().theme;
  LanguageManager* language = assets.language_manager();
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  auto* manager = screen->AddComponent<WordSearchManager>();
  Ref<WordSearchManager> manager_ref = manager;
  manager->_contentGame = content;
  manager->_words = search.words;
  manager->_defaultTileColor = search.tile_colour;
  manager->_highlightedTileColor = search.highlighted_colour;
  manager->_foundTileColor = search.found_colour;
  Image* background = E::Picture(*screen, "Background", G::Area(), nullptr, theme.colours.panel);
  E::Sideways(background->scene_object(), G::LandscapeArea(), E::Across::kStretch);
  const std::size_t rows = search.grid.size();
  const std::size_t columns = rows ? search.grid.front().size() : 0;
  const float tile = rows && columns
                         ? std::min({kMaxTile, kGridArea.width / static_cast<float>(columns),
                                     kGridArea.height / static_cast<float>(rows)})
                         : 0;
  const Vector2 grid_size{tile * static_cast<float>(columns), tile * static_cast<float>(rows)};
  const Rect wide = G::LandscapeArea();
  const float grid_scale =
      grid_size.y > 0 ? std::min(1.0f, (wide.height - 2 * kWideGridMargin) / grid_size.y) : 1;
  const float list_x = 2 * kWideMargin + grid_size.x * grid_scale;
  const float list_width = wide.width - list_x - kWideMargin;
  const float list_height = kWideWordHeight * static_cast<float>(search.words.size());
  const float time_height = search.time_limit ? kWideTimeHeight + kWideMargin : 0;
  const float list_bottom = (wide.height - list_height - time_height) / 2;

  // The words to find, in two columns; a found one is crossed out. Its score text, which the
  // game shows once the word is found, lies over the word on a backing of the panel's colour,
  // faded and struck through.
  SceneObject* words = E::Element(*screen, "Words", kWordsArea);
  words->AddComponent<AccessibleLabel>()->SetRole(AccessibleLabel::Role::kList);
  E::Sideways(*words, {list_x, list_bottom, list_width, list_height}, E::Across::kEnd);
  const std::size_t per_column = (search.words.size() + 1) / 2;
  const float word_height =
      kWordsArea.height / static_cast<float>(std::max<std::size_t>(1, per_column));
  for (std::size_t i = 0; i < search.words.size(); ++i) {
    const float x = i < per_column ? 0 : kWordsArea.width / 2;
    const float y = kWordsArea.height - word_height * static_cast<float>(i % per_column + 1);
    const Rect cell{x, y, kWordsArea.width / 2, word_height};
    const Rect wide_cell{0, list_height - kWideWordHeight * static_cast<float>(i + 1), list_width,
                         kWideWordHeight};
    SceneObject* to_find = E::Element(*words, "To find " + std::to_string(i + 1), cell);
    E::Sideways(*to_find, wide_cell, E::Across::kStretch);
    auto* word = to_find->AddComponent<Text>();
    word->SetText(search.words[i]);
    word->SetFontSize(theme.font_sizes.text);
    word->SetColor(theme.colours.text);
    word->SetAlignment(Text::Alignment::kMiddleLeft);
    word->SetRaycastTarget(false);
    // A word to find keeps to its place in the list: with larger text it is drawn smaller, down
    // to its designed size, rather than broken or run into the next.
    word->SetBestFit(word->font_size());

    SceneObject* found = E::Element(*words, "Word " + std::to_string(i + 1), cell);
    E::Sideways(*found, wide_cell, E::Across::kStretch);
    auto* backing = found->AddComponent<Image>();
    backing->SetColor(theme.colours.panel);
    backing->SetRaycastTarget(false);
    auto* text = found->AddComponent<Text>();
    text->SetText(search.words[i]);
    text->SetFontSize(theme.font_sizes.text);
    text->SetColor(theme.colours.text.WithAlpha(0.45f));
    text->SetAlignment(Text::Alignment::kMiddleLeft);
    text->SetRaycastTarget(false);
    text->SetBestFit(text->font_size());
    const float length = std::min(cell.width, word->preferred_width());
    E::Picture(*found, "Strike", {-8, (word_height - 6) / 2, length + 16, 6}, nullptr,
               theme.colours.mark, false);
    found->SetActive(false);
    manager->_score.emplace_back(text);
    // The word to find is read, and read as found once it is: the score text over it repeats it.
    found->AddComponent<AccessibleLabel>()->SetRole(AccessibleLabel::Role::kHidden);
    Ref<SceneObject> found_ref = found;
    to_find->AddComponent<AccessibleLabel>()->SetNameSource(
        [found_ref, language, word = search.words[i]] {
          if (!found_ref || !found_ref->active_self()) return word;
          return word + ", " + Spoken(language, text_keys::kWordSearchFound);
        });
  }

  if (rows && columns) {
    const float width = grid_size.x;
    const float height = grid_size.y;
    SceneObject* grid = E::Element(*screen, "Grid",
                                   {kGridArea.x + (kGridArea.width - width) / 2,
                                    kGridArea.y + kGridArea.height - height, width, height});
    // Its tiles are placed inside it at their size: it keeps its shape on a wider screen.
    E::KeepSize(*grid);
    G::SidewaysScaled(*grid,
                      {kWideMargin, (wide.height - height * grid_scale) / 2, width * grid_scale,
                       height * grid_scale},
                      grid_scale);
    grid->AddComponent<WordSearchGrid>()->_wsm = manager;
    for (std::size_t r = 0; r < rows; ++r) {
      for (std::size_t c = 0; c < columns && c < search.grid[r].size(); ++c) {
        const Rect cell{static_cast<float>(c) * tile + kTileGap / 2,
                        static_cast<float>(rows - 1 - r) * tile + kTileGap / 2, tile - kTileGap,
                        tile - kTileGap};
        SceneObject* tile_object =
            &E::Picture(*grid, "Letter " + std::to_string(r + 1) + "-" + std::to_string(c + 1),
                        cell, nullptr, search.tile_colour)
                 ->scene_object();
        tile_object->GetComponent<Image>()->SetCornerRadius(tile * 0.12f);
        Text* label =
            E::PlainText(*tile_object, "Label", {0, 0, cell.width, cell.height}, search.grid[r][c],
                         static_cast<int>(tile * 0.5f), theme.colours.text);
        label->SetAlignment(Text::Alignment::kMiddleCenter);
        // A letter keeps to its tile whatever the text size.
        label->SetBestFit(label->font_size());
        auto* letter = tile_object->AddComponent<Letter>();
        letter->_wsm = manager;
        letter->_char = search.grid[r][c];
        NameLetter(*letter, language, r + 1, c + 1);
        manager->_letters.emplace_back(letter);
      }
    }
  }

  WordSearchCountdown* countdown = nullptr;
  if (search.time_limit) {
    countdown = screen->AddComponent<WordSearchCountdown>();
    countdown->_wsm = manager;
    countdown->_seconds = *search.time_limit;
    countdown->_text = E::PlainText(*screen, "Time", {820, 300, 200, 100},
                                    WordSearchCountdown::Format(*search.time_limit),
                                    theme.font_sizes.title, theme.colours.text);
    // The time keeps to its place beside the grid: with larger text it is drawn smaller, down to
    // its designed size.
    countdown->_text->SetBestFit(countdown->_text->font_size());
    E::Sideways(countdown->_text->scene_object(),
                {list_x, list_bottom + list_height + kWideMargin, 200, kWideTimeHeight},
                E::Across::kEnd);
  }
  Ref<WordSearchCountdown> countdown_ref = countdown;
  // Starting and starting again: the game, and the count with it.
  auto start = [manager_ref, countdown_ref](bool restart) {
    if (!manager_ref) return;
    if (restart) {
      manager_ref->RestartGame();
    } else {
      manager_ref->StartGame();
    }
    if (countdown_ref) countdown_ref->Begin();
  };
  SceneObject* introduction = G::IntroductionPanel(*screen, assets, search.introduction_key);
  G::OnPanelButton(introduction, "Start", [start] { start(false); });
  manager->_introductionPanel = introduction;
  if (!search.fail_key.empty()) {
    SceneObject* fail = G::FailPanel(*screen, assets, search.fail_key);
    G::OnPanelButton(fail, "Retry", [start] { start(true); });
    manager->_failPanel = fail;
  }
  manager->_victoryPanel = G::EndPanel(*screen, assets, search.end_key);
}

}  // namespace hv
