#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "Main", the scene the app starts in: the map with one numbered button per interest point, and
// the application's resident components (scene loader, progress file, application entry,
// language check with its loading panel), and the splash over every scene.
//
// Roots: "App" (the components), "Backdrop" (the visit's colour under every screen), "Map" (hidden
// while an interest point is open; its buttons "Map/Point N"), "Loading" (the language check's
// panel) and "Splash".
class MainSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);

  static constexpr float kPointSize = 140;
  // The width of the progress ring round a map button.
  static constexpr float kProgressRing = 16;
  // The splash and the loading panel cover every scene, the header included.
  static constexpr int kCoverOrder = 3;
  static constexpr int kBackdropOrder = -1;
};

}  // namespace hv
