#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/scene_changes.h"
#include "platform/core/vector2.h"

namespace hv {

class RectTransform;

// Base of everything drawn in the interface: a colour, whether the pointer can hit it, and
// a mark that its geometry must be rebuilt before it is drawn again.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color);

  // Hit tests only find graphics that are raycast targets.
  bool raycast_target() const { return raycast_target_; }
  void SetRaycastTarget(bool target) {
    if (target != raycast_target_) SceneChanges::Note();
    raycast_target_ = target;
  }

  // The renderer rebuilds a dirty graphic's geometry once; the count lets diagnostics and tests
  // see how often that was asked for.
  void SetVerticesDirty() { ++vertices_dirty_count_; }
  int vertices_dirty_count() const { return vertices_dirty_count_; }

  // The size the element would take to show all of itself; what layout fitters follow.
  virtual Vector2 preferred_size() const { return {}; }
  // The width the element would take if it were free to choose it, as a horizontal fit asks;
  // for a wrapping text, its longest line unwrapped rather than the width it wraps to.
  virtual float preferred_width() const { return preferred_size().x; }

  RectTransform* rect_transform() const;

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
  int vertices_dirty_count_ = 0;
};

}  // namespace hv
