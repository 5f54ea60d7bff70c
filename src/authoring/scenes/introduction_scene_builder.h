#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "Introduction": the guide character over the background, with the introduction's text in a
// bubble ("Introduction/Screen/Bubble/Text"), above the interest point screen's button bar.
class IntroductionSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);
};

}  // namespace hv
