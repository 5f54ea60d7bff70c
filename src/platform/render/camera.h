#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include <optional>

#include "platform/core/rect.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/render/ray.h"

namespace hv {

// A perspective view from its object, filling the screen or a rectangle of it (so that a view
// can sit between a screen's bars; see CameraViewport). One camera is marked as the main
// camera: the one that taps are cast through and that hotspots face.
class Camera : public Component {
  HV_KIND(Camera)

 public:
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 forward() const;

  // Vertical field of view in degrees, kept within (0, 180), of a view as wide as the
  // interface's reference screen (9:16) or wider.
  float field_of_view() const { return field_of_view_; }
  void SetFieldOfView(float degrees);
  // The vertical field of view the view is drawn and tapped with: on views narrower than 9:16
  // it opens up, so that they show across what a 9:16 view shows, as the interface keeps its
  // width on such screens.
  float drawn_field_of_view() const;
  float near_clip_plane() const { return near_clip_plane_; }
  // Values that are not positive are ignored: a ray must start in front of the camera.
  void SetNearClipPlane(float distance);

  // Where nothing is drawn; the view clears to it before drawing its scene.
  float far_clip_plane() const { return far_clip_plane_; }
  Color background() const { return background_; }
  void SetBackground(Color color) { background_ = color; }

  // Where on the screen the view is drawn, in canvas units from the bottom left: the viewport
  // while one with an area is set, else the whole screen.
  Rect pixel_rect() const;
  void SetViewport(std::optional<Rect> area) { viewport_ = area; }

  bool main_camera() const { return main_camera_; }
  void SetMainCamera(bool main) { main_camera_ = main; }

  // Ray from the near plane through a point of the screen in pixels (origin at the bottom
  // left); points off the screen give rays outside the view.
  Ray ScreenPointToRay(Vector2 screen_point) const;
  // The inverse: where a world point shows, x and y in pixels from the bottom left of the
  // screen, z its depth along the view axis. The point is in front of the camera exactly when
  // z is positive; behind it, x and y are mirrored through the centre and mean nothing.
  Vector3 WorldToScreenPoint(Vector3 world_point) const;

  // The first active and enabled camera marked main, in the order they became active, or
  // nullptr.
  static Camera* Main();
  // Every active and enabled camera, in the order they became active: the order they draw in.
  static const std::vector<Camera*>& AllActive();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  std::optional<Rect> viewport_;
  float field_of_view_ = 60.0f;
  float near_clip_plane_ = 0.3f;
  float far_clip_plane_ = 1000.0f;
  Color background_ = Color::Black();
  bool main_camera_ = false;
};

}  // namespace hv
