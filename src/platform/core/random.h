#pragma once

#include <cstdint>
#include <random>

namespace hv {

// Seeded random numbers. The generator's sequence is fixed by the language standard and the
// ranges are derived here rather than by the library's distributions, whose output differs
// between standard libraries: a seed gives the same numbers on every platform.
class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 5489u;

  explicit Random(uint32_t seed = kDefaultSeed) : engine_(seed) {}

  // Restarts the sequence.
  void SetSeed(uint32_t seed) { engine_.seed(seed); }

  // Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  // Uniform float in [min, max], both bounds included (bounds in either order).
  float Range(float min, float max);
  // Uniform float in [0, 1], both bounds included.
  float Value();

 private:
  std::mt19937 engine_;
};

}  // namespace hv
