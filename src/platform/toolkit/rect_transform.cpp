#include "platform/toolkit/rect_transform.h"

#include "platform/core/scene_changes.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"

namespace hv {
namespace {

Vector2 LerpEach(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// A new size or anchoring changes what is under the pointer even where the pivot stays put.
template <class T>
void Set(T& field, const T& value) {
  if (field == value) return;
  field = value;
  SceneChanges::Note();
}

// Plain objects are walked through as well, so rectangles nested below them are refreshed too.
void SyncDescendants(SceneObject& object) {
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    SceneObject* child = object.child(i);
    if (child->destroyed()) continue;
    // Reading the local position brings the child in line with its new parent rectangle.
    if (auto* rect = child->GetComponent<RectTransform>()) (void)rect->local_position();
    SyncDescendants(*child);
  }
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchor_max_); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchor_min_, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  Set(anchor_min_, min);
  Set(anchor_max_, max);
  Apply();
}

void RectTransform::SetPivot(Vector2 pivot) {
  Sync();
  Set(pivot_, pivot);
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 size_delta) {
  Sync();
  Set(size_delta_, size_delta);
  Apply();
}

Vector2 RectTransform::anchored_position() const {
  Sync();
  return anchored_position_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Sync();
  anchored_position_ = position;
  Apply();
}

Vector3 RectTransform::local_position() const {
  Sync();
  return scene_object().transform().local_position();
}

void RectTransform::SetLocalPosition(Vector3 position) {
  scene_object().transform().SetLocalPosition(position);
  Sync();
  SyncDescendants(scene_object());
}

void RectTransform::Stretch() {
  Sync();
  Set(anchor_min_, Vector2{0, 0});
  Set(anchor_max_, Vector2{1, 1});
  Set(size_delta_, Vector2{0, 0});
  anchored_position_ = {0, 0};
  Apply();
}

void RectTransform::SetSize(Vector2 size) {
  Vector2 parent = ParentRect().max() - ParentRect().min();
  // With a parent 200 wide and anchors 0..1, a size of 150 stores a delta of -50, which size()
  // adds back to the 200.
  SetSizeDelta(size - Vector2::Scale(parent, anchor_max_ - anchor_min_));
}

Vector2 RectTransform::size() const {
  Rect parent = ParentRect();
  return Vector2::Scale({parent.width, parent.height}, anchor_max_ - anchor_min_) + size_delta_;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

Rect RectTransform::screen_rect() const {
  // Whatever can move a rectangle counts as a scene change.
  if (screen_rect_at_ == SceneChanges::count()) return screen_rect_;
  Sync();
  const Transform& t = scene_object().transform();
  Vector3 world = t.position();
  Vector3 scale = t.lossy_scale();
  Vector2 s = Vector2::Scale(size(), {scale.x, scale.y});
  screen_rect_ = {world.x - s.x * pivot_.x, world.y - s.y * pivot_.y, s.x, s.y};
  screen_rect_at_ = SceneChanges::count();
  return screen_rect_;
}

Rect RectTransform::ParentRect() const {
  SceneObject* parent = scene_object().parent();
  if (!parent)
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (auto* rect = parent->GetComponent<RectTransform>()) return rect->rect();
  // A plain object has no extent: children are placed around its origin.
  return {};
}

Vector2 RectTransform::AnchorReference() const {
  Rect parent = ParentRect();
  // For a parent spanning -100..100, anchors 0..1 and pivot 0.25, the reference x is -100 + 200 *
  // 0.25 = -50.
  return parent.min() +
         Vector2::Scale({parent.width, parent.height}, LerpEach(anchor_min_, anchor_max_, pivot_));
}

void RectTransform::Sync() const {
  // Ancestors first: a new screen size reaches an element only through its parents, and world
  // values read from the transform need their local positions in line too.
  if (SceneObject* parent = scene_object().parent()) {
    if (auto* rect = parent->GetComponent<RectTransform>()) rect->Sync();
  }
  Transform& transform = scene_object().transform();
  Vector3 local = transform.local_position();
  Vector2 reference = AnchorReference();
  // An outside move wins even if the reference changed as well: the local position stays and the
  // offset is recomputed from the new reference.
  if (written_ && local != *written_) {
    anchored_position_ = Vector2{local.x, local.y} - reference;
  } else if (written_ && reference == written_reference_) {
    return;
  } else {
    // On the first call, or when the reference changed, the offset is kept and the pivot moves; z
    // is left alone.
    local = {reference.x + anchored_position_.x, reference.y + anchored_position_.y, local.z};
    transform.SetLocalPosition(local);
  }
  written_ = local;
  written_reference_ = reference;
}

void RectTransform::Apply() {
  Vector2 reference = AnchorReference();
  Transform& transform = scene_object().transform();
  Vector3 local{reference.x + anchored_position_.x, reference.y + anchored_position_.y,
                transform.local_position().z};
  transform.SetLocalPosition(local);
  // Recorded before the descendants are visited, because their Sync climbs back to this element
  // and would take the new position for an outside move.
  written_ = local;
  written_reference_ = reference;
  SyncDescendants(scene_object());
}

}  // namespace hv
