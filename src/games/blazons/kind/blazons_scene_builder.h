#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BlazonsParameters;
struct BundleGame;

// The scene of a blazons game. Interface: "<scene>/Screen" with the selected blazon's
// "Picture", the "Validate" button and the panels "Introduction", "Fail" (its text set by the
// blazon wrongly chosen) and "End". World: "<scene> World/World" with the main camera and the
// blazons "Blazon N" (from 1) on the layer "Blasons", each flying its own loop.
class BlazonsSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const BlazonsParameters& blazons, ContentGame* content);
};

}  // namespace hv
