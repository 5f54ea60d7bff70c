#include "games/drag_drop/draggable.h"

#include "games/drag_drop/droppable.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/element_group.h"

namespace hv {
namespace {

// In double so that the arrival threshold is not blurred by float rounding of the sum.
double SquaredDistance(Vector3 a, Vector3 b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const double dz = static_cast<double>(a.z) - b.z;
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

ElementGroup& Draggable::Group() { return *scene_object().GetOrAddComponent<ElementGroup>(); }

void Draggable::OnFirstFrame() {
  _originalPosition = scene_object().transform().local_position();
  Group();
}

void Draggable::LeaveSlot() {
  if (Droppable* slot = _droppedOn.get(); slot && slot->_draggedElement == this) {
    slot->_draggedElement = nullptr;
  }
  _droppedOn = nullptr;
}

void Draggable::SetCurrentState(State state) {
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
  _droppedOn = theirs;
  other->_droppedOn = mine;
  theirs->_draggedElement = this;
  mine->_draggedElement = other;
  _currentState = State::BeingAccepted;
  other->_currentState = State::BeingAccepted;
}

void Draggable::ResetElement() {
  scene_object().transform().SetLocalPosition(_originalPosition);
  SetCurrentState(State::Static);
  LeaveSlot();
}

void Draggable::OnBeginDrag(PointerEventData& data) {
  if (_currentState != State::Static) return;
  Group().SetBlocksHits(false);
  const Vector3 position = scene_object().transform().position();
  _offset = {position.x - data.position().x, position.y - data.position().y};
  scene_object().SetAsLastSibling();
}

void Draggable::OnDrag(PointerEventData& data) {
  if (_currentState != State::Static) return;
  scene_object().transform().SetPosition(
      {data.position().x + _offset.x, data.position().y + _offset.y, 0});
}

void Draggable::OnEndDrag(PointerEventData&) {
  // Still at rest: no slot took the element in the drop just before.
  if (_currentState == State::Static) SetCurrentState(State::BeingReleased);
}

void Draggable::OnDrop(PointerEventData& data) {
  SceneObject* dragged = data.pointer_drag();
  if (!dragged || !dragged->GetComponent<Draggable>()) return;
  if (Droppable* slot = _droppedOn.get()) slot->OnDrop(data);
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
