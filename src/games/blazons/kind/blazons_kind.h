#pragma once

#include "authoring/bundle/game_kind.h"
#include "games/blazons/kind/blazons_parameters.h"

namespace hv {

// "blazons": each blazon's picture and the text key that explains why it is wrong, which one
// is right, and the dulled colour and metallic value of a blazon wrongly chosen.
class BlazonsKind final : public TypedGameKind<BlazonsParameters> {
 public:
  static constexpr std::size_t kMinBlazons = 2;
  static constexpr std::size_t kMaxBlazons = 8;

  static const BlazonsKind& Instance();

  std::string_view Name() const override { return "blazons"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

 protected:
  std::vector<GameParameterUse> TextKeysOf(const BlazonsParameters& blazons) const override;
  std::vector<GameParameterUse> PicturesOf(const BlazonsParameters& blazons) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const BlazonsParameters& blazons, ContentGame* content) const override;
};

}  // namespace hv
