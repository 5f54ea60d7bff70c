#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BellParameters;
struct BundleGame;

// The scene of a bell game. Interface: "<scene>/Screen" with the notes ("Notes/Note N"), the
// buttons "Swipe mode" and "Restart", and the panels "Introduction" (its "Start" starts the
// game) and "End". World: "<scene> World/World" with the main camera, the "Beam", the "Bell"
// hanging from it on a hinge with its "Clapper" inside, and the strike volumes "Strike Left"
// and "Strike Right" that the bell's rim enters when it swings out.
class BellSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const BellParameters& bell, ContentGame* content);
};

}  // namespace hv
