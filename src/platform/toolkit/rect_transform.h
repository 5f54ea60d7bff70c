#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/rect.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace hv {

// The layout rectangle of an interface element. Its anchors (fractions of the parent
// rectangle), pivot, size delta and anchored position place it in its parent's rectangle: the
// parent's RectTransform, or the screen for an element with no parent. The scene object's
// transform holds the pivot's local position, so world positions of interface elements are
// screen pixels and pointer positions can be written into them directly.
//
// Both views stay consistent: setting the local position (here or on the transform itself)
// moves the anchored position, and a change of the parent rectangle moves the local position.
class RectTransform : public Component {
  HV_KIND(RectTransform)

 public:
  Vector2 anchor_min() const { return anchor_min_; }
  Vector2 anchor_max() const { return anchor_max_; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 size_delta() const { return size_delta_; }
  void SetSizeDelta(Vector2 size_delta);
  Vector2 anchored_position() const;
  void SetAnchoredPosition(Vector2 position);

  // The pivot relative to the parent's pivot (or to the screen's origin for a root).
  Vector3 local_position() const;
  void SetLocalPosition(Vector3 position);

  // Fills the parent rectangle: anchors 0..1, no size delta, no offset.
  void Stretch();
  // Sets the size and keeps the anchors, as layout fitters do.
  void SetSize(Vector2 size);

  Vector2 size() const;
  // The rectangle in its own local space, the pivot at the origin.
  Rect rect() const;
  // The rectangle on the screen, in pixels from the bottom left (rotation is not applied).
  Rect screen_rect() const;

 private:
  // Where an anchored position of zero puts the pivot, in the parent's local space.
  Vector2 AnchorReference() const;
  // The parent rectangle in the parent's local space.
  Rect ParentRect() const;
  // Brings the transform and the anchored position in line; see the class comment.
  void Sync() const;
  // Writes the local position implied by the anchored position and refreshes descendants,
  // whose parent rectangle may have changed.
  void Apply();

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100, 100};
  mutable Vector2 anchored_position_;
  // What was last written to the transform, and from which anchor reference; a transform that
  // differs was moved from outside.
  mutable std::optional<Vector3> written_;
  mutable Vector2 written_reference_;
  // The last screen rectangle, and the count of scene changes it was read at: each element's
  // rectangle walks all its ancestors, and the frame and the accessibility tree both ask for
  // every element's each time they are built.
  mutable Rect screen_rect_;
  mutable std::uint64_t screen_rect_at_ = ~std::uint64_t{0};
};

}  // namespace hv
