#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;
struct MemoryParameters;

// The scene of a memory game. Interface: "<scene>/Screen" with the countdown ("Timer", four
// digits) and the panels "Introduction" (its "Start" starts the count), "Fail" (its "Retry"
// deals again and restarts the count) and "End". World: "<scene> World/World" with the main
// camera and the board, whose cells "Cell N" each hold one card "Card Pa" or "Card Pb" (pair P,
// from 1) on the layer "MemoryCard", lying back up towards the camera.
class MemorySceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const MemoryParameters& memory, ContentGame* content);
};

}  // namespace hv
