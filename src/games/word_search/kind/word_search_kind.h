#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/game_kind.h"
#include "games/word_search/kind/word_search_parameters.h"

namespace hv {

// "word_search": the grid as rows of letters, the words to find (four win), the tile colours
// and an optional time limit.
class WordSearchKind final : public TypedGameKind<WordSearchParameters> {
 public:
  static const WordSearchKind& Instance();

  std::string_view Name() const override { return "word_search"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

  static constexpr int kMaxSide = 12;
  // The words to find, in two columns of six under the grid. The bound also keeps the check that
  // four of them can be found together quick.
  static constexpr int kMaxWords = 12;

  // The characters of UTF-8 `text`, one string each; nullopt when it is not valid UTF-8.
  static std::optional<std::vector<std::string>> Letters(const std::string& text);
  // The cells (row × columns + column) of each straight-line reading of `word` in `grid`:
  // along a row, a column or a diagonal, either way.
  static std::vector<std::vector<int>> Placements(const std::vector<std::vector<std::string>>& grid,
                                                  const std::vector<std::string>& word);

 protected:
  std::vector<GameParameterUse> TextKeysOf(const WordSearchParameters& search) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const WordSearchParameters& search, ContentGame* content) const override;
};

}  // namespace hv
