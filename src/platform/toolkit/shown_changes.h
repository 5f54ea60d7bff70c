#pragma once

#include <atomic>
#include <cstdint>

namespace hv {

// Counts the changes to what elements show or say without moving anything: texts, labels,
// controls turned on, off or made unpressable, elements fading in from or out to nothing. With
// SceneChanges it tells the accessibility tree when to look again; kept apart from it so that a
// ticking text does not send the pointer's hover through a hit test every frame.
class ShownChanges {
 public:
  static std::uint64_t count() { return count_.load(std::memory_order_relaxed); }
  static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace hv
