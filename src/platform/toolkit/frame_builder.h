#pragma once

#include <optional>

#include "platform/core/quaternion.h"
#include "platform/core/rect.h"
#include "platform/core/vector3.h"
#include "platform/render/render_frame.h"
#include "platform/render/texture_atlas.h"

namespace hv {

class AccessibilityTree;
class Camera;
class Image;
class RawImage;
class SceneManager;
class SceneObject;
class Text;

// Turns the loaded scenes into a frame to draw: each active camera's view of the renderers of
// its own scene, then the interface roots in their drawing order (sorting order, then load
// order), depth first. Element groups multiply their opacity down the tree, as does a control
// that is not interactable (it shows faded), hidden and fully transparent elements draw nothing,
// and a scroll view clips what it holds to its viewport. Interface quads that share a texture
// source run into one batch. An element turned in the screen's plane (or about another axis, as it
// then looks face on) is drawn turned about its pivot, and one of negative scale mirrored, turns
// and mirrors composed in the order of the transforms from the root down; taps and layout still see
// its upright rectangle.
class FrameBuilder {
 public:
  // Pictures and glyphs are packed into `atlas`, which lives across frames. A `tree` that is
  // stale is walked along the frame's own walk, over elements just read, and finished by its
  // next Update.
  explicit FrameBuilder(TextureAtlas& atlas, AccessibilityTree* tree = nullptr)
      : atlas_(atlas), tree_(tree) {}

  // The frame at the screen's present pixel size. For a `camera` that sits on an interface
  // element, only that element and what it holds, over the clear colour: what such a camera
  // shows (a photograph of a viewfinder). Any other camera, or none: everything.
  RenderFrame Build(const SceneManager& scenes, const Camera* camera = nullptr);

 private:
  // An element's turn in pixels: its quads' corners go round `pivot` by the matrix (xx xy; yx yy).
  struct Turn {
    float xx = 1, xy = 0, yx = 0, yy = 1;
    float pivot_x = 0, pivot_y = 0;
  };
  struct Quad {
    Rect area;             // pixels
    float u0, v0, u1, v1;  // at the area's left, top, right and bottom
    RenderFrame::Source source;
    Color color;
    // A rounded rectangle over the whole area, in pixels: see RenderFrame::Vertex.
    float radius = -1;
    float ring = 0;
    // The colour at the area's bottom, when it differs from `color`, at its top.
    std::optional<Color> bottom_color;
  };

  // The world's images of an object's unit axes: its parents' turns and scales, composed.
  struct Axes {
    Vector3 x = Vector3::Right();
    Vector3 y = Vector3::Up();
    Vector3 z = Vector3::Forward();
  };

  void AddView(const Camera& camera);
  // `parent_axes`: those of the object's parent, carried down the walk; `gather`: whether the
  // tree walks along.
  void VisitElement(const SceneObject& object, float alpha, Rect clip, const Axes& parent_axes,
                    bool gather = false);
  void AddImage(const Image& image, Rect area, float alpha, Rect clip);
  void AddRawImage(const RawImage& image, Rect area, float alpha, Rect clip);
  void AddText(const Text& text, float alpha, Rect clip);
  void AddQuad(const Quad& quad, Rect clip);
  Rect ToPixels(Rect canvas) const;

  TextureAtlas& atlas_;
  AccessibilityTree* tree_;
  RenderFrame frame_;
  // Set after a view, so that no batch runs across it.
  bool batch_closed_ = false;
  std::optional<Turn> turn_;  // of the element being drawn
  float scale_x_ = 1;
  float scale_y_ = 1;
};

}  // namespace hv
