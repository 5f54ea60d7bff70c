#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "Header": the strip at the top of every screen, "Header/Bar": the back-to-map button "Back",
// the title and subtitle, the list button "List" and the settings button "Settings"; and the
// sliding interest point list "Bar/Menu" with one row per interest point ("Menu/Rows/Row"),
// over an area "Bar/Outside" that closes it when tapped.
class HeaderSceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);

  // The header's sorting order: above every screen, the settings included.
  static constexpr int kHeaderOrder = 2;
};

}  // namespace hv
