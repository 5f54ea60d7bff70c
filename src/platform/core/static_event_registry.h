#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hv {

// Registry of the static events, so a test harness can check that none keeps a live
// subscription from one test to the next.
class StaticEventRegistry {
 public:
  struct Probe {
    std::string name;
    std::function<std::size_t()> live_count;
    std::function<void()> clear;
  };
  static void Register(Probe probe);
  static const std::vector<Probe>& All();
};

}  // namespace hv
