#pragma once

#include "authoring/bundle/game_kind.h"
#include "games/selfie/kind/selfie_parameters.h"

namespace hv {

// "selfie": the overlay pictures (one to kMaxOverlays pictures with transparency) and the texts
// of the panels and buttons.
class SelfieKind final : public TypedGameKind<SelfieParameters> {
 public:
  static constexpr std::size_t kMaxOverlays = 6;

  static const SelfieKind& Instance();

  std::string_view Name() const override { return "selfie"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

 protected:
  std::vector<GameParameterUse> TextKeysOf(const SelfieParameters& selfie) const override;
  std::vector<GameParameterUse> PicturesOf(const SelfieParameters& selfie) const override;
  // The overlays: drawn over the camera picture, they must let it show through.
  std::vector<GameParameterUse> TransparentPicturesOf(
      const SelfieParameters& selfie) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const SelfieParameters& selfie, ContentGame* content) const override;
};

}  // namespace hv
