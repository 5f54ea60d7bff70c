#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"

namespace hv {

class Text;
class WordSearchManager;

// A time limit on a word search: counts whole seconds down on a text ("1:30") and ends the game
// with TimerEnd at zero. A won game stops the count, and so does hiding its screen.
class WordSearchCountdown : public Component {
  HV_KIND(WordSearchCountdown)

 public:
  // Starts the count again from _seconds.
  void Begin();

  static std::string Format(int seconds);

  Ref<WordSearchManager> _wsm;
  Ref<Text> _text;
  int _seconds = 0;

 private:
  Task Count();
  void Show(int seconds);
};

}  // namespace hv
