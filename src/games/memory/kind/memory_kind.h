#pragma once

#include "authoring/bundle/game_kind.h"
#include "games/memory/kind/memory_parameters.h"

namespace hv {

// "memory": pairs of pictures dealt face down on a board of some columns, to be found within a
// time limit shown by digit pictures.
class MemoryKind final : public TypedGameKind<MemoryParameters> {
 public:
  static constexpr int kMinPairs = 2;
  static constexpr int kMaxPairs = 12;
  static constexpr int kMaxColumns = 8;
  static constexpr int kMinDigitFrames = 3;

  static const MemoryKind& Instance();

  std::string_view Name() const override { return "memory"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

 protected:
  std::vector<GameParameterUse> TextKeysOf(const MemoryParameters& memory) const override;
  std::vector<GameParameterUse> PicturesOf(const MemoryParameters& memory) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const MemoryParameters& memory, ContentGame* content) const override;
};

}  // namespace hv
