#pragma once

#include "authoring/bundle/game_kind.h"
#include "games/tree/kind/tree_parameters.h"

namespace hv {

// "tree": a picture of a tree with slots, the words to place on them (decoys allowed) and the
// two check mark pictures.
class TreeKind final : public TypedGameKind<TreeParameters> {
 public:
  static const TreeKind& Instance();

  std::string_view Name() const override { return "tree"; }
  std::shared_ptr<const GameParameters> Read(BundleJsonObject& parameters) const override;

  static constexpr std::size_t kMaxWords = 12;

 protected:
  std::vector<GameParameterUse> TextKeysOf(const TreeParameters& tree) const override;
  std::vector<GameParameterUse> PicturesOf(const TreeParameters& tree) const override;
  // Slots off the picture would be drawn stacked on its edge.
  std::vector<GameParameterProblem> CheckOnPicturesOf(const TreeParameters& tree,
                                                      const PictureSizeOf& size_of) const override;
  void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
             const TreeParameters& tree, ContentGame* content) const override;
};

}  // namespace hv
