/*
 * Turns state changes of a card into animation triggers, at once for lifting and through a delayed
 * task for laying down, with _canInteract gating taps in between.
 */
#include "games/memory/memory_card.h"

#include "platform/core/scene_object.h"

namespace hv {

void MemoryCard::SetCurrentState(State state) {
  _currentState = state;
  switch (state) {
    case State::Floating:
      Fire("UP");
      _canInteract = false;
      break;
    case State::Found:
      StartTask(delayAnimationTrigger("DOWN recto", 1));
      break;
    case State::Hidden:
      StartTask(delayAnimationTrigger("DOWN verso", 1));
      break;
  }
}

void MemoryCard::ResetCard() {
  if (_currentState != State::Hidden) {
    _currentState = State::Hidden;
    Fire("DOWN verso");
  }
  _canInteract = true;
}

void MemoryCard::OnActivate() { ResetCard(); }

void MemoryCard::OnFirstFrame() { _animator = scene_object().GetComponent<Animator>(); }

Task MemoryCard::delayAnimationTrigger(std::string trigger, float delay) {
  // The lift lasts 0.3 seconds, so a delay of 1 leaves the second card of a mismatch readable
  // before it turns.
  co_await WaitSeconds{delay};
  Fire(trigger);
  _canInteract = true;
  co_await NextFrame{};
}

void MemoryCard::Fire(const std::string& trigger) {
  if (Animator* animator = _animator.get()) animator->SetTrigger(trigger);
}

}  // namespace hv
