#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;
struct TreeParameters;

// The scene of a word tree: the picture ("Tree") with its slots ("Tree/Slot N", each with its
// "Mark"), the words below it ("Words/Word N", in the order of the parameters), "Validate" and,
// in its place after a wrong try, "Restart", and the panels "Introduction" and "End".
class TreeSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const TreeParameters& tree, ContentGame* content);
};

}  // namespace hv
