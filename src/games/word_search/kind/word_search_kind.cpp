#include "games/word_search/kind/word_search_kind.h"

#include <algorithm>
#include <optional>
#include <set>

#include "authoring/bundle/bundle_json_object.h"
#include "games/word_search/kind/word_search_scene_builder.h"
#include "games/word_search/word_search_manager.h"

namespace hv {
namespace {

// The length of the UTF-8 sequence that `lead` begins, 0 for a byte that cannot begin one.
int SequenceLength(unsigned char lead) {
  // Bytes 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms, and
  // 0xF5 and above would exceed U+10FFFF, so all of these give 0.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Takes one sequence as Letters cuts it, 1 to 4 bytes long; an empty string must not come here, as
// the default case reads four bytes. The lead byte gives its low bits and each continuation byte
// six more: C3 A9 becomes 3 << 6 | 0x29, which is 0xE9, the letter é.
char32_t CodePoint(const std::string& letter) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(letter[i]); };
  switch (letter.size()) {
    case 1:
      return byte(0);
    case 2:
      return (char32_t{byte(0)} & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3:
      return (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
    default:
      return (char32_t{byte(0)} & 0x07) << 18 | (char32_t{byte(1)} & 0x3F) << 12 |
             (char32_t{byte(2)} & 0x3F) << 6 | (byte(3) & 0x3F);
  }
}

// Why `letter` cannot fill a cell, or empty: a cell shows one visible character.
std::string WhyNotALetter(const std::string& letter) {
  const char32_t c = CodePoint(letter);
  // Tab is tested here, before the control characters, so it is reported as a space. 0xA0 is the
  // no-break space.
  if (c == ' ' || c == '\t' || c == 0xA0) return "a space";
  if (c < 0x20 || c == 0x7F) return "a control character";
  // A combining accent would be a cell of its own: accented letters are written as one.
  if ((c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
      (c >= 0x20D0 && c <= 0x20FF)) {
    return "a combining accent (write the accented letter as one character)";
  }
  return {};
}

// Whether `count` of the words can be found together, each in one of its placements, with no
// cell used twice: a found word's tiles never join another selection.
bool CanFindTogether(const std::vector<std::vector<std::vector<int>>>& placements, std::size_t from,
                     std::size_t count, std::vector<bool>& used) {
  // Backtracking over the words in order: each is either placed in one of its readings or left
  // out. The used cells are shared by the whole recursion, so a branch must hand them back as it
  // got them.
  if (count == 0) return true;
  // Too few words are left to reach the count. This also ends the recursion: with from at the end,
  // 0 is less than a count of at least 1, so placements[from] below is always in range.
  if (placements.size() - from < count) return false;
  for (const std::vector<int>& cells : placements[from]) {
    if (std::any_of(cells.begin(), cells.end(), [&](int cell) { return used[cell]; })) continue;
    for (int cell : cells) used[cell] = true;
    const bool found = CanFindTogether(placements, from + 1, count - 1, used);
    // Cleared before the result is looked at, so the caller's cells are restored on success as
    // well as on failure.
    for (int cell : cells) used[cell] = false;
    if (found) return true;
  }
  // No reading of this word led to a solution, so try without it. With five words and four needed,
  // one may be left out this way; after a second, the check above gives up.
  return CanFindTogether(placements, from + 1, count, used);
}

}  // namespace

const WordSearchKind& WordSearchKind::Instance() {
  static const WordSearchKind kind;
  return kind;
}

// Empty text gives an empty list, not nullopt, so callers must check for emptiness themselves.
std::optional<std::vector<std::string>> WordSearchKind::Letters(const std::string& text) {
  std::vector<std::string> letters;
  for (std::size_t i = 0; i < text.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(text[i]));
    // The length is checked before the continuation bytes are read, so a sequence cut off at the
    // end of the text is refused without reading past it.
    if (length == 0 || i + length > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      // A continuation byte has 10 as its top two bits.
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
    }
    letters.push_back(text.substr(i, length));
    i += length;
  }
  return letters;
}

// Tries each cell as the start and walks in the eight directions until a letter differs or the
// grid ends. The width is taken from the first row, so the rows must be equally long. Letters are
// compared byte for byte, so case and accents matter. A word that reads the same both ways is
// listed once from each end, with the same cells in opposite order.
std::vector<std::vector<int>> WordSearchKind::Placements(
    const std::vector<std::vector<std::string>>& grid, const std::vector<std::string>& word) {
  std::vector<std::vector<int>> found;
  if (word.empty() || grid.empty()) return found;
  const int rows = static_cast<int>(grid.size());
  const int columns = static_cast<int>(grid.front().size());
  const int length = static_cast<int>(word.size());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
          // Standing still would read one cell again and again, so "AA" would be found on a single
          // A.
          if ((dr == 0 && dc == 0) && length > 1) continue;
          std::vector<int> cells;
          for (int i = 0; i < length; ++i) {
            const int rr = r + dr * i, cc = c + dc * i;
            if (rr < 0 || rr >= rows || cc < 0 || cc >= columns) break;
            if (grid[rr][cc] != word[i]) break;
            // Cells are numbered row by row: row 2, column 3 of a grid five columns wide is 2 * 5
            // + 3 = 13.
            cells.push_back(rr * columns + cc);
          }
          // A walk that broke off early has fewer cells than the word and is dropped.
          if (static_cast<int>(cells.size()) == length) found.push_back(std::move(cells));
          // A single letter reads the same in every direction, so this break and the next leave
          // one placement per matching cell instead of nine.
          if (length == 1) break;
        }
        if (length == 1) break;
      }
    }
  }
  return found;
}

std::shared_ptr<const GameParameters> WordSearchKind::Read(BundleJsonObject& parameters) const {
  auto search = std::make_shared<WordSearchParameters>();
  search->introduction_key = parameters.Key("introduction_key");
  search->end_key = parameters.Key("end_key");
  if (parameters.Has("time_limit")) {
    search->time_limit = parameters.Integer("time_limit", 10, 3600);
    search->fail_key = parameters.Key("fail_key");
  } else if (parameters.Has("fail_key")) {
    search->fail_key = parameters.Key("fail_key");
  }
  search->tile_colour = parameters.ColourOr("tile_colour", search->tile_colour);
  search->highlighted_colour =
      parameters.ColourOr("highlighted_colour", search->highlighted_colour);
  search->found_colour = parameters.ColourOr("found_colour", search->found_colour);

  bool grid_ok = false;
  if (const nlohmann::json* rows = parameters.Array("grid")) {
    grid_ok = true;
    std::optional<std::size_t> reference;  // the first good row, whose length the others keep
    for (std::size_t r = 0; r < rows->size(); ++r) {
      const std::string path = parameters.PathOf("grid", r);
      const nlohmann::json& row = (*rows)[r];
      if (!row.is_string()) {
        parameters.Problem(
            path, "must be a row of letters (a string), not " + BundleJsonObject::TypeName(row));
        grid_ok = false;
        continue;
      }
      std::optional<std::vector<std::string>> letters = Letters(row.get<std::string>());
      if (!letters) {
        parameters.Problem(path, "is not valid UTF-8");
        grid_ok = false;
        continue;
      }
      // One problem a row: a row with a bad letter has no trustworthy length, so neither its own
      // length nor the other rows' are measured against it.
      bool row_ok = true;
      for (std::size_t c = 0; c < letters->size() && row_ok; ++c) {
        if (std::string why = WhyNotALetter((*letters)[c]); !why.empty()) {
          parameters.Problem(path, "letter " + std::to_string(c + 1) + " is " + why);
          row_ok = false;
        }
      }
      if (row_ok && (letters->empty() || letters->size() > static_cast<std::size_t>(kMaxSide))) {
        parameters.Problem(path, "has " + std::to_string(letters->size()) +
                                     " letters: a row has 1 to " + std::to_string(kMaxSide));
        row_ok = false;
      } else if (row_ok && !reference) {
        reference = r;
      } else if (row_ok && letters->size() != search->grid[*reference].size()) {
        parameters.Problem(path, "has " + std::to_string(letters->size()) + " letters, but " +
                                     (*reference == 0 ? std::string("the first row")
                                                      : parameters.PathOf("grid", *reference)) +
                                     " has " + std::to_string(search->grid[*reference].size()));
        row_ok = false;
      }
      grid_ok = grid_ok && row_ok;
      search->grid.push_back(std::move(*letters));
    }
    if (rows->empty() || rows->size() > static_cast<std::size_t>(kMaxSide)) {
      parameters.Problem(parameters.PathOf("grid"), "has " + std::to_string(rows->size()) +
                                                        " rows: a grid has 1 to " +
                                                        std::to_string(kMaxSide));
      grid_ok = false;
    }
  }

  std::vector<std::vector<std::vector<int>>> placements;
  bool words_ok = true;
  if (const nlohmann::json* words = parameters.Array("words")) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < words->size(); ++i) {
      const std::string path = parameters.PathOf("words", i);
      const nlohmann::json& value = (*words)[i];
      if (!value.is_string() || value.get<std::string>().empty()) {
        parameters.Problem(path, "must be a word (a string that is not empty)");
        words_ok = false;
        continue;
      }
      const std::string word = value.get<std::string>();
      std::optional<std::vector<std::string>> letters = Letters(word);
      if (!letters) {
        parameters.Problem(path, "is not valid UTF-8");
        words_ok = false;
        continue;
      }
      // A second copy could never be found: a found word is not taken again.
      if (!seen.insert(word).second) {
        parameters.Problem(path, "\"" + word + "\" is listed twice");
        continue;
      }
      search->words.push_back(word);
      if (!grid_ok) continue;
      placements.push_back(Placements(search->grid, *letters));
      if (placements.back().empty()) {
        parameters.Problem(path, "\"" + word +
                                     "\" cannot be read in a straight line in the grid (along a "
                                     "row, a column or a diagonal, either way)");
        words_ok = false;
      }
    }
    if (words->size() > static_cast<std::size_t>(kMaxWords)) {
      parameters.Problem(parameters.PathOf("words"),
                         "has " + std::to_string(words->size()) +
                             " words: the list under the grid shows at most " +
                             std::to_string(kMaxWords));
      words_ok = false;
    } else if (search->words.size() < WordSearchManager::kWordsToWin) {
      parameters.Problem(parameters.PathOf("words"),
                         "has " + std::to_string(search->words.size()) +
                             " different words: four found words win, so at least four are needed");
      words_ok = false;
    }
  } else {
    words_ok = false;
  }
  if (grid_ok && words_ok) {
    std::vector<bool> used(search->grid.size() * search->grid.front().size(), false);
    if (!CanFindTogether(placements, 0, WordSearchManager::kWordsToWin, used)) {
      parameters.Problem(parameters.PathOf("words"),
                         "no four of the words can be found together: the letters of a found word "
                         "cannot be used again, and these words cross each other");
    }
  }
  return search;
}

std::vector<GameParameterUse> WordSearchKind::TextKeysOf(const WordSearchParameters& search) const {
  std::vector<GameParameterUse> keys = {{search.introduction_key, "introduction_key"},
                                        {search.end_key, "end_key"}};
  // The fail text is optional, so an empty key is not listed as a use.
  if (!search.fail_key.empty()) keys.push_back({search.fail_key, "fail_key"});
  return keys;
}

void WordSearchKind::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                           const WordSearchParameters& search, ContentGame* content) const {
  WordSearchSceneBuilder::Build(scene, assets, game, search, content);
}

}  // namespace hv
