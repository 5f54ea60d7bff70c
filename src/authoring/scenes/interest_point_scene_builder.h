#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "InterestPoint": the screen shown while an interest point is open, a bar of four content
// buttons along the bottom ("InterestPoint/Screen/Introduction", "…/Document", "…/360",
// "…/Game"); the contents' own scenes are shown above it.
//
// The screen's controller sits on the root, which stays active: it is created when the scene
// loads, before the first interest point is opened, so it sees the first game load of the run
// and locks the game button during it.
class InterestPointSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);
};

}  // namespace hv
