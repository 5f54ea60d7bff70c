#include "games/timer/timer_ui.h"

#include <string>

#include "platform/toolkit/announcements.h"

namespace hv {
namespace {

constexpr int kRestFrame = 2;
constexpr float kFrameSeconds = 0.1f;

void Show(const Ref<SpriteChangerAnimated>& digit, int value) {
  if (SpriteChangerAnimated* changer = digit.get()) changer->ChangeSprite(value, kRestFrame);
}

}  // namespace

// 754 seconds, 12:34, gives 754 / 600 = 1, 12 - 10 = 2, 34 / 10 = 3 and 34 % 10 = 4. Above
// kMaxTime the first value passes 9: 6000 gives 10.
TimerUI::Digits TimerUI::DigitsOf(int t) {
  return {t / 600, t / 60 - (t / 600) * 10, (t % 60) / 10, (t % 60) % 10};
}

void TimerUI::OnFirstFrame() { Init(); }

void TimerUI::Init() {
  const Digits d = DigitsOf(_time);
  previousMinute1Value = d.minute1;
  previousMinute2Value = d.minute2;
  previousSecond1Value = d.second1;
  previousSecond2Value = d.second2;
  Show(_minute1, d.minute1);
  Show(_minute2, d.minute2);
  Show(_second1, d.second1);
  Show(_second2, d.second2);
}

void TimerUI::StartTimer() { timer_ = StartTask(Countdown()); }

void TimerUI::RestartTimer() {
  // Stopped before Init, so the old count cannot change the digits that Init sets.
  if (timer_.valid()) timer_.Stop();
  Init();
  timer_ = StartTask(Countdown());
}

void TimerUI::Update(const Ref<SpriteChangerAnimated>& digit, int value, std::int32_t& previous) {
  if (value == previous) return;
  if (SpriteChangerAnimated* changer = digit.get()) {
    changer->ChangeSpriteWithAnimation(value, kFrameSeconds);
  }
  previous = value;
}

Task TimerUI::Countdown() {
  _currentState = State::Started;
  _remainingTime = _time;
  while (true) {
    if (_remainingTime <= 0) {
      _currentState = State::Over;
      OnTimerEnd.Raise();
      co_return;
    }
    co_await WaitRealSeconds{1};
    --_remainingTime;
    // The last ten seconds are said aloud to those who cannot see the digits.
    if (_remainingTime > 0 && _remainingTime <= 10) {
      Announcements::Say(std::to_string(_remainingTime));
    }
    const Digits d = DigitsOf(_remainingTime);
    Update(_minute1, d.minute1, previousMinute1Value);
    Update(_minute2, d.minute2, previousMinute2Value);
    Update(_second1, d.second1, previousSecond1Value);
    Update(_second2, d.second2, previousSecond2Value);
  }
}

}  // namespace hv
