#pragma once

namespace hv {

class ContentGame;
class Scene;
class VisitAssets;
struct BundleGame;
struct SelfieParameters;

// The scene of a selfie game. "Viewfinder" fills the screen and carries the camera that the
// photograph is taken through: the live picture ("Frame/Feed") under the chosen overlay
// ("Overlay"). Over it: one choice button per overlay ("Overlays/Overlay N", showing its
// picture), "Switch" (the other camera) and "Shutter"; the "Preview" panel with the photograph
// ("Preview/Picture/Photo"), "Share", "Save", "Close" and the "Saved" confirmation; and the
// "Introduction" (closed by "Start") and "End" panels.
class SelfieSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                    const SelfieParameters& selfie, ContentGame* content);
};

}  // namespace hv
