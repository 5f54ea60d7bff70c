#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"

namespace hv {

// Keeps a hotspot's interface element over the point of the panorama it marks. Each late
// frame, once the gyroscope has turned the camera, the element's rectangle is centred where
// the hotspot's direction shows through the main camera. While that direction is behind the
// camera, or the element lies wholly off the screen, the element group on its object makes it
// invisible and lets taps through; the object itself stays active, so that the hotspot's other
// components and its panorama's activator keep working. The hotspot's own object (its anchor)
// is kept at that direction inside the panorama, where it turns to face the camera.
class HotspotPlacement : public Component {
  HV_KIND(HotspotPlacement)

 public:
  // Degrees in the panorama's frame, which is the scene's (the sphere is not turned): yaw 0
  // along +Z, the camera's starting heading, positive to the right; pitch above the horizon,
  // positive upwards.
  void SetDirection(float yaw, float pitch);
  // The hotspot's object in the panorama, kept `distance` from the camera along the direction.
  void SetAnchor(SceneObject* anchor, float distance);
  static Vector3 Direction(float yaw, float pitch);
  Vector3 direction() const { return direction_; }

  // Whether the last placement put the element on the screen.
  bool on_screen() const { return on_screen_; }

 protected:
  void OnCreate() override;
  // Placed at once, so that a tap in the frame the view opens finds it where it shows.
  void OnActivate() override;
  void OnLateFrame() override;

 private:
  void Place();
  void SetShown(bool shown);

  Vector3 direction_ = Vector3::Forward();
  Ref<SceneObject> anchor_;
  float anchor_distance_ = 1;
  bool on_screen_ = false;
};

}  // namespace hv
