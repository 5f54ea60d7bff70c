#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "platform/toolkit/animator.h"

namespace hv {

// One card of the memory game: its pair id, whether a tap on it counts, and its state, whose
// changes play the card's animations ("UP", "DOWN recto", "DOWN verso"). A card put down
// ignores taps until its animation starts a second later.
class MemoryCard : public Component {
  HV_KIND(MemoryCard)

 public:
  enum class State : std::int32_t { Hidden = 0, Found = 1, Floating = 2 };

  State CurrentState() const { return _currentState; }
  // Floating lifts the card at once; Found and Hidden lay it down a second later.
  void SetCurrentState(State state);
  // Face down at once and interactable.
  void ResetCard();

  std::int32_t _id = 0;
  bool _canInteract = true;

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;

 private:
  Task delayAnimationTrigger(std::string trigger, float delay);
  void Fire(const std::string& trigger);
  // Tells assistive technology whether the card shows its face.
  void ShowFace();

  State _currentState = State::Hidden;
  Ref<Animator> _animator;
};

}  // namespace hv
