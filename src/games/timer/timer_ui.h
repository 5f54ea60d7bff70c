#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "ui/sprite_changer_animated.h"

namespace hv {

// A countdown in whole real-time seconds shown as MM:SS on four digit pictures; each digit
// animates only in the second in which its value changes. The count ends with OnTimerEnd in
// the step that reaches 00:00. Hiding the timer's object ends the count without raising it.
class TimerUI : public Component {
  HV_KIND(TimerUI)

 public:
  enum class State : std::int32_t { Stopped = 0, Started = 1, Over = 2 };

  // The longest count the four digits show, 99:59.
  static constexpr int kMaxTime = 99 * 60 + 59;

  // Shows _time on the digits at once, each at rest (frame 2).
  void Init();
  // Starts a count from _time; one already running goes on beside it.
  void StartTimer();
  // Stops the count started last, shows _time again and starts a new count.
  void RestartTimer();

  // The digit values of a count of `t` seconds: minute tens and units, second tens and units.
  struct Digits {
    int minute1, minute2, second1, second2;
  };
  static Digits DigitsOf(int t);

  Ref<SpriteChangerAnimated> _minute1;
  Ref<SpriteChangerAnimated> _minute2;
  Ref<SpriteChangerAnimated> _second1;
  Ref<SpriteChangerAnimated> _second2;
  State _currentState = State::Stopped;
  std::int32_t _time = 0;
  std::int32_t _remainingTime = 0;
  Event<> OnTimerEnd;

  std::int32_t previousMinute1Value = 0;
  std::int32_t previousMinute2Value = 0;
  std::int32_t previousSecond1Value = 0;
  std::int32_t previousSecond2Value = 0;

 protected:
  void OnFirstFrame() override;

 private:
  Task Countdown();
  // Animates one digit to `value` if it shows another.
  static void Update(const Ref<SpriteChangerAnimated>& digit, int value, std::int32_t& previous);

  TaskHandle timer_;
};

}  // namespace hv
