#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/toolkit/pointer_handlers.h"

namespace hv {

class Droppable;
class ElementGroup;

// An interface element the visitor drags with a finger. Let go over a slot that takes it, it
// glides into the slot; let go anywhere else, it glides back home. Only an element at rest
// reacts to dragging. While dragged, its element group stops blocking hit tests so that the
// slot under the finger receives the drop.
//
// For those who cannot drag (a keyboard, a screen reader, a hand that cannot hold a finger
// down), a tap does the same in two steps: a tap on an element at rest selects it (it lifts
// and reads "selected"), and a tap on a slot then drops it there under the same rules as a
// drag. A tap on the selected element puts it down again.
class Draggable : public Component,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler,
                  public DropHandler,
                  public PointerClickHandler {
  HV_KIND(Draggable)

 public:
  enum class State : std::int32_t {
    Static = 0,
    BeingAccepted = 1,
    BeingReleased = 2,
    Accepted = 3
  };

  // Within this squared distance of its target a gliding element counts as arrived.
  static constexpr double kArrivalSquaredDistance = 0.1;
  // How far a selected element rises above where it rests, in canvas units.
  static constexpr float kSelectedLift = 24;

  // The element a tap selected, waiting for a slot; null when none.
  static Draggable* Selected();

  State CurrentState() const { return _currentState; }
  // Releasing frees the slot and raises OnRelease; resting makes the element hittable again.
  void SetCurrentState(State state);

  // Binds to `droppedOn` (leaving any slot held before) and starts gliding into it.
  void AcceptElement(Droppable* droppedOn);
  // Exchanges slots with `other`; nothing unless both are in slots.
  void SwapBetweenDraggable(Draggable* other);
  void ReleaseElement() { SetCurrentState(State::BeingReleased); }
  // Home at once, at rest, out of any slot; OnRelease is not raised.
  void ResetElement();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  // Another element let go over this one is handed to the slot this one sits in.
  void OnDrop(PointerEventData& data) override;
  // Selects this element, puts it down, or, while another is selected, stands for its slot.
  void OnPointerClick(PointerEventData& data) override;

  // Home in the parent's local space; taken at the first frame, and again when the screen turns
  // for an element that the layout places by the screen's shape.
  Vector3 _originalPosition;
  Ref<Droppable> _droppedOn;
  float _releaseSpeed = 10;
  bool _canBeDraggedAgain = false;
  Event<Draggable*> OnRelease;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  // After the layout of the frame: an element in a slot stays over it when the screen turns.
  void OnLateFrame() override;
  void OnDeactivate() override;

 private:
  friend class Droppable;
  ElementGroup& Group();
  // Frees the slot this element is in, if it still holds this element.
  void LeaveSlot();
  void Select();
  // Ends the selection; `put_down` moves the element back to where it rested.
  void Unselect(bool put_down);
  // Whether the visitor could drag the element now: at rest and within the pointer's reach.
  bool Movable();
  // A tap on `slot` with this element selected: the drop a drag would make there.
  void DropSelectedOn(Droppable& slot);
  // The screen turned: the home is where the layout now places the element.
  void TakeHomeFromLayout();

  Vector2 _offset;
  State _currentState = State::Static;
  bool _dragging = false;
  // The canvas's shape when the home was last taken.
  std::optional<bool> _homeLandscape;
};

}  // namespace hv
