#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "Document": the document's picture and, below it, its long text in a scrolling view
// ("Document/Screen/Viewport/Text"), above the interest point screen's button bar.
class DocumentSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);
};

}  // namespace hv
