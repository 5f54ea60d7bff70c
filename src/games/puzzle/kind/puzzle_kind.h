#pragma once

#include "authoring/bundle/game_kind.h"
#include "games/puzzle/kind/puzzle_parameters.h"

namespace hv {

// "puzzle": a picture cut into rows × columns pieces (or the pieces' pictures one by one), to
// be dragged onto the board's slots and validated.
class PuzzleKind final : public TypedGameKind<PuzzleParameters> {
 public:
  static const PuzzleKind& Instance();

  std::string_view Name() const override { return "puzzle"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

  static constexpr int kMaxSide = 6;

 protected:
  std::vector<GameParameterUse> TextKeysOf(const PuzzleParameters& puzzle) const override;
  std::vector<GameParameterUse> PicturesOf(const PuzzleParameters& puzzle) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const PuzzleParameters& puzzle, ContentGame* content) const override;
};

}  // namespace hv
