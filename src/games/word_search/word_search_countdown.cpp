/*
 * Counts down in a task that wakes once a second, shows the time left and tells the manager when
 * it runs out.
 */
#include "games/word_search/word_search_countdown.h"

#include "games/word_search/word_search_manager.h"
#include "platform/toolkit/text.h"

namespace hv {

std::string WordSearchCountdown::Format(int seconds) {
  if (seconds < 0) seconds = 0;
  // The rest is padded to two digits: 65 gives "1:05".
  const int rest = seconds % 60;
  return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void WordSearchCountdown::Show(int seconds) {
  if (_text) _text->SetText(Format(seconds));
}

void WordSearchCountdown::Begin() {
  // Cancels a running count first, so two never write to the text.
  StopAllTasks();
  StartTask(Count());
}

Task WordSearchCountdown::Count() {
  for (int left = _seconds; left > 0; --left) {
    Show(left);
    co_await WaitSeconds{1};
    // A won game stops the clock where it was.
    if (!_wsm || !_wsm->GameStarted()) co_return;
  }
  Show(0);
  _wsm->TimerEnd();
}

}  // namespace hv
