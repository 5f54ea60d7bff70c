#pragma once

#include <deque>
#include <string>
#include <vector>

namespace hv {

// What a screen reader says of itself, when nothing the visitor is on changes: a word found, a
// game won, the last seconds of a countdown. The browser reads them through a live region;
// `a11y` prints them. Only the last few are kept for a run that never reads them.
class Announcements {
 public:
  static constexpr std::size_t kKept = 16;

  static void Say(std::string text);
  // What was said since the last call, oldest first.
  static std::vector<std::string> Take();

 private:
  static inline std::deque<std::string> said_;
};

}  // namespace hv
