#pragma once

#include <atomic>
#include <cstdint>

namespace hv {

// A process-wide count of one kind of change, named by `Tag`: whoever caches what a change
// would spoil notes the count and looks again once it has moved. Counting more than needed only
// costs a look; missing a change leaves the cache stale.
template <class Tag>
class ChangeCount {
 public:
  static std::uint64_t count() { return count_.load(std::memory_order_relaxed); }
  static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace hv
