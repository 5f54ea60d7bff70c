#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "Last Scene": the closing picture, title and text of the visit, loaded over the app once every
// game is won ("Last Scene/Screen/Title"). It carries no SceneInitializer: nothing shows it after
// its load, so it must start visible; the header's back-to-map button unloads it.
class LastSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);
};

}  // namespace hv
