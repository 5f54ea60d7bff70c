#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "360": the panorama on the inside of a sphere around the gyroscope camera, with one set of
// hotspots per panorama ("360/Screen/Panorama N/Hotspots/Spot K") shown only while that
// panorama is the current interest point's, and the pop-up of a hotspot's text
// ("360/Screen/PopUp", closed by "PopUp/Close").
//
// The engine has no picking of 3D objects, so the hotspots are interface markers that follow
// the camera: each is kept where its yaw and pitch show on the screen, and hidden while that
// direction is out of view. They still turn to face the camera as hotspots do.
class View360SceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);

  static constexpr float kSpotSize = 120;
};

}  // namespace hv
