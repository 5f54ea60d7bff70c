#pragma once

#include <atomic>
#include <cstdint>

namespace hv {

// Counts the changes that can alter what lies under a point of the screen: objects made, moved,
// shown, hidden or destroyed, components turned on or off, layouts, scenes and the screen's
// size. A pointer at rest is hit-tested again only once the count has moved. Counting more than
// needed only costs a hit test; missing a change would leave the hover stale.
class SceneChanges {
 public:
  static std::uint64_t count() { return count_.load(std::memory_order_relaxed); }
  static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace hv
