#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/rect.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace hv {

class Camera;

// Frames a 3D game's world on a landscape canvas: the camera draws inside this element's
// rectangle less its insets and stands back along its view from a target just far enough that
// a box around the target fills that view. On a portrait canvas the camera draws over the whole
// screen from where it was placed, as it was built. Taps and projections follow the camera.
class OrientedCameraFraming : public Component {
  HV_KIND(OrientedCameraFraming)

 public:
  // Canvas units kept clear inside the element's rectangle: the header above, controls beside.
  struct Insets {
    float left, bottom, right, top;
  };

  // `half_extent` is the box's half width and half height across the camera's view, in world
  // units, around `target`; the camera's place now is its portrait one.
  void SetCamera(Camera* camera, Vector3 target, Vector2 half_extent, Insets insets = {0, 0, 0, 0});
  // The camera's distance from the target that fits the box in a view of `aspect` (width over
  // height) and vertical field of view `field_of_view` degrees.
  static float FittingDistance(Vector2 half_extent, float aspect, float field_of_view);

  void Apply();

 protected:
  void OnActivate() override { Apply(); }
  void OnLateFrame() override { Apply(); }

 private:
  Ref<Camera> camera_;
  Vector3 portrait_position_;
  Vector3 target_;
  Vector2 half_extent_;
  Insets insets_{0, 0, 0, 0};
  // The viewport applied last; none while the camera is as it was built.
  std::optional<Rect> applied_;
};

}  // namespace hv
