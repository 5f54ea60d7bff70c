#pragma once

namespace hv {

class Scene;
class VisitAssets;

// "360": the panorama on the inside of a sphere around the gyroscope camera, with one set of
// hotspots per panorama ("360/Screen/Panorama N/Hotspots/Spot K") shown only while that
// panorama is the current interest point's, and the pop-up of a hotspot's text
// ("360/Screen/PopUp", closed by "PopUp/Close").
//
// Each hotspot is an object inside the sphere at its yaw and pitch ("Spot K/Anchor"), turned to
// face the camera as hotspots do. The engine has no picking of 3D objects, so it is drawn and
// tapped as an interface marker that follows the camera: kept where the hotspot shows on the
// screen, and hidden while that direction is out of view.
class View360SceneBuilder {
 public:
  static void Build(Scene& scene, const VisitAssets& assets);

  static constexpr float kSpotSize = 144;
};

}  // namespace hv
