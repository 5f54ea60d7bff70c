#include "games/drag_drop/draggable.h"

#include "games/drag_drop/droppable.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/oriented_placement.h"

namespace hv {
namespace {

// In double so that the arrival threshold is not blurred by float rounding of the sum.
double SquaredDistance(Vector3 a, Vector3 b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const double dz = static_cast<double>(a.z) - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// One element at a time is picked up, whichever game it belongs to.
Ref<Draggable>& SelectedRef() {
  static Ref<Draggable> selected;
  return selected;
}

}  // namespace

Draggable* Draggable::Selected() { return SelectedRef().get(); }

ElementGroup& Draggable::Group() { return *scene_object().GetOrAddComponent<ElementGroup>(); }

void Draggable::OnFirstFrame() {
  _originalPosition = scene_object().transform().local_position();
  _homeLandscape = OrientedPlacement::CanvasIsLandscape();
  Group();
  // A screen reader and the keyboard reach it as a button, which a tap selects.
  auto* label = scene_object().GetOrAddComponent<AccessibleLabel>();
  if (label->role() == AccessibleLabel::Role::kAuto) label->SetRole(AccessibleLabel::Role::kButton);
}

void Draggable::LeaveSlot() {
  if (Droppable* slot = _droppedOn.get(); slot && slot->_draggedElement == this) {
    slot->_draggedElement = nullptr;
  }
  _droppedOn = nullptr;
}

void Draggable::SetCurrentState(State state) {
  // Whatever moves the element ends its selection: it is no longer where it was picked up.
  if (state != State::Static) Unselect(false);
  _currentState = state;
  switch (state) {
    case State::BeingReleased:
      LeaveSlot();
      OnRelease.Raise(this);
      break;
    case State::Static:
      Group().SetBlocksHits(true);
      break;
    case State::BeingAccepted:
    case State::Accepted:
      break;
  }
}

void Draggable::AcceptElement(Droppable* droppedOn) {
  if (!droppedOn) return;
  Unselect(false);
  LeaveSlot();
  droppedOn->_draggedElement = this;
  _droppedOn = droppedOn;
  _currentState = State::BeingAccepted;
}

void Draggable::SwapBetweenDraggable(Draggable* other) {
  if (!other) return;
  Droppable* mine = _droppedOn.get();
  Droppable* theirs = other->_droppedOn.get();
  if (!mine || !theirs) return;
  Unselect(false);
  other->Unselect(false);
  _droppedOn = theirs;
  other->_droppedOn = mine;
  theirs->_draggedElement = this;
  mine->_draggedElement = other;
  _currentState = State::BeingAccepted;
  other->_currentState = State::BeingAccepted;
}

void Draggable::ResetElement() {
  Unselect(false);
  scene_object().transform().SetLocalPosition(_originalPosition);
  SetCurrentState(State::Static);
  LeaveSlot();
}

void Draggable::OnBeginDrag(PointerEventData& data) {
  if (_currentState != State::Static) return;
  // Dragged after all: the drag carries it from where it is.
  Unselect(false);
  Group().SetBlocksHits(false);
  const Vector3 position = scene_object().transform().position();
  _offset = {position.x - data.position().x, position.y - data.position().y};
  scene_object().SetAsLastSibling();
  _dragging = true;
}

void Draggable::OnDrag(PointerEventData& data) {
  if (_currentState != State::Static) return;
  scene_object().transform().SetPosition(
      {data.position().x + _offset.x, data.position().y + _offset.y, 0});
}

void Draggable::OnEndDrag(PointerEventData&) {
  _dragging = false;
  // Still at rest: no slot took the element in the drop just before.
  if (_currentState == State::Static) SetCurrentState(State::BeingReleased);
}

void Draggable::OnDrop(PointerEventData& data) {
  SceneObject* dragged = data.pointer_drag();
  if (!dragged || !dragged->GetComponent<Draggable>()) return;
  if (Droppable* slot = _droppedOn.get()) slot->OnDrop(data);
}

bool Draggable::Movable() { return _currentState == State::Static && Group().blocks_hits(); }

void Draggable::Select() {
  if (Draggable* other = Selected()) other->Unselect(true);
  SelectedRef() = this;
  Transform& transform = scene_object().transform();
  transform.SetLocalPosition(transform.local_position() + Vector3{0, kSelectedLift, 0});
  // Drawn over the others, as when dragged.
  scene_object().SetAsLastSibling();
  if (auto* label = scene_object().GetComponent<AccessibleLabel>()) label->SetSelected(true);
}

void Draggable::Unselect(bool put_down) {
  if (SelectedRef().get() != this) return;
  SelectedRef() = nullptr;
  if (put_down) {
    Transform& transform = scene_object().transform();
    transform.SetLocalPosition(transform.local_position() - Vector3{0, kSelectedLift, 0});
  }
  if (auto* label = scene_object().GetComponent<AccessibleLabel>()) label->SetSelected(false);
}

void Draggable::OnPointerClick(PointerEventData& data) {
  Draggable* selected = Selected();
  if (selected == this) {
    Unselect(true);
    return;
  }
  // A tap on an element in a slot, with another one picked up, is a tap on its slot, as a
  // drop over it is a drop on its slot.
  if (selected && _droppedOn) {
    _droppedOn->OnPointerClick(data);
    return;
  }
  if (Movable()) Select();
}

void Draggable::DropSelectedOn(Droppable& slot) {
  Unselect(true);
  // Frozen since it was picked up (a game judging the board): a drag could not move it now.
  if (!Movable()) return;
  // Refused: home, as after a drag that no slot took.
  if (!slot.Take(*this, scene_object())) SetCurrentState(State::BeingReleased);
}

void Draggable::OnDeactivate() {
  Unselect(true);
  _dragging = false;
}

void Draggable::TakeHomeFromLayout() {
  auto* oriented = scene_object().GetComponent<OrientedPlacement>();
  if (!oriented || !oriented->enabled()) return;
  // Placed for the new shape now, if its own turn in this frame has not come yet.
  oriented->Apply();
  Transform& transform = scene_object().transform();
  _originalPosition = transform.local_position();
  // The layout put it down at home; a selected one is lifted above it again.
  if (Selected() == this) {
    transform.SetLocalPosition(_originalPosition + Vector3{0, kSelectedLift, 0});
  }
}

void Draggable::OnLateFrame() {
  const bool landscape = OrientedPlacement::CanvasIsLandscape();
  if (_homeLandscape && *_homeLandscape != landscape) TakeHomeFromLayout();
  _homeLandscape = landscape;
  // Resting in a slot that the layout moved: back over it. Gliding ones aim at it anyway, and
  // a dragged or lifted one is where the visitor holds it.
  Droppable* slot = _droppedOn.get();
  const bool resting = _currentState == State::Accepted ||
                       (_currentState == State::Static && !_dragging && Selected() != this);
  if (!slot || !resting) return;
  Transform& transform = scene_object().transform();
  const Vector3 target = slot->scene_object().transform().position();
  if (SquaredDistance(transform.position(), target) > kArrivalSquaredDistance) {
    transform.SetPosition(target);
  }
}

void Draggable::OnFrame() {
  const float t = Engine::Current().clock().delta_time() * _releaseSpeed;
  Transform& transform = scene_object().transform();
  switch (_currentState) {
    case State::BeingReleased: {
      const Vector3 next = Vector3::Lerp(transform.local_position(), _originalPosition, t);
      transform.SetLocalPosition(next);
      if (SquaredDistance(next, _originalPosition) <= kArrivalSquaredDistance) {
        // The last fraction of a unit too, so that it rests exactly where it started.
        transform.SetLocalPosition(_originalPosition);
        SetCurrentState(State::Static);
      }
      break;
    }
    case State::BeingAccepted: {
      Droppable* slot = _droppedOn.get();
      if (!slot) {
        // The slot is gone: nothing would ever take the element, so it goes home.
        SetCurrentState(State::BeingReleased);
        break;
      }
      const Vector3 target = slot->scene_object().transform().position();
      const Vector3 next = Vector3::Lerp(transform.position(), target, t);
      transform.SetPosition(next);
      if (SquaredDistance(next, target) <= kArrivalSquaredDistance) {
        // Exactly on the slot: a fraction of a pixel off shows as a seam between two pieces.
        transform.SetPosition(target);
        if (_canBeDraggedAgain) {
          SetCurrentState(State::Static);
        } else {
          _currentState = State::Accepted;
        }
      }
      break;
    }
    case State::Static:
    case State::Accepted:
      break;
  }
}

}  // namespace hv
