#pragma once

#include "authoring/bundle/game_kind.h"
#include "games/bell/kind/bell_parameters.h"

namespace hv {

// "bell": the bell's sound, the swipe's force per pixel, the note pictures lit one per ring and
// their colours before and after.
class BellKind final : public TypedGameKind<BellParameters> {
 public:
  static constexpr std::size_t kRingsToWin = 4;

  static const BellKind& Instance();

  std::string_view Name() const override { return "bell"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

 protected:
  std::vector<GameParameterUse> TextKeysOf(const BellParameters& bell) const override;
  std::vector<GameParameterUse> PicturesOf(const BellParameters& bell) const override;
  std::vector<GameParameterUse> SoundsOf(const BellParameters& bell) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const BellParameters& bell, ContentGame* content) const override;
};

}  // namespace hv
