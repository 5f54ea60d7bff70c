#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace hv {
namespace {

TEST(RandomTest, IntRangeExcludesMaxAndCoversEveryValue) {
  Random random(1);
  std::vector<int> counts(10, 0);
  for (int i = 0; i < 10000; ++i) {
    int v = random.Range(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    ++counts[v];
  }
  for (int c : counts) {
    EXPECT_GT(c, 850);  // about 1000 each
    EXPECT_LT(c, 1150);
  }
  for (int i = 0; i < 1000; ++i) {
    int v = random.Range(-3, -1);
    ASSERT_TRUE(v == -3 || v == -2) << v;
  }
}

TEST(RandomTest, IntRangeEmptyOrReversedGivesMin) {
  Random random(2);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(random.Range(0, 0), 0);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(4, 5), 4);
  }
}

TEST(RandomTest, IntRangeHandlesFullSpan) {
  Random random(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
  Random random(4);
  // Between two neighbouring floats every draw rounds to one of the bounds: both must appear.
  const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
  bool saw_lo = false, saw_hi = false;
  for (int i = 0; i < 200; ++i) {
    float v = random.Range(lo, hi);
    ASSERT_TRUE(v == lo || v == hi) << v;
    saw_lo |= v == lo;
    saw_hi |= v == hi;
  }
  EXPECT_TRUE(saw_lo && saw_hi);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 1000; ++i) {
    float v = random.Range(0.9f, 1.1f);
    ASSERT_GE(v, 0.9f);
    ASSERT_LE(v, 1.1f);
    float r = random.Range(3.0f, -3.0f);  // reversed bounds still bound the value
    ASSERT_GE(r, -3.0f);
    ASSERT_LE(r, 3.0f);
    float u = random.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  float wide = random.Range(-3e38f, 3e38f);
  EXPECT_TRUE(std::isfinite(wide));
}

TEST(RandomTest, FloatRangeReachesItsBoundsExactly) {
  // These seeds draw the generator's top value (seed 293) and bottom value (seed 1308) within
  // their first 10000 numbers; those draws must give the bounds themselves.
  auto reaches = [](uint32_t seed, float target) {
    Random random(seed);
    for (int i = 0; i < 10000; ++i) {
      if (random.Range(0.9f, 1.1f) == target) return true;
    }
    return false;
  };
  EXPECT_TRUE(reaches(293, 1.1f));
  EXPECT_TRUE(reaches(1308, 0.9f));
  Random top(293), bottom(1308);
  bool one = false, zero = false;
  for (int i = 0; i < 10000; ++i) {
    one |= top.Value() == 1.0f;
    zero |= bottom.Value() == 0.0f;
  }
  EXPECT_TRUE(one && zero);
}

TEST(RandomTest, ValueSpreadsOverUnitInterval) {
  Random random(5);
  double sum = 0;
  int low = 0;
  for (int i = 0; i < 10000; ++i) {
    float u = random.Value();
    sum += u;
    low += u < 0.25f;
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  EXPECT_NEAR(low, 2500, 150);
}

TEST(RandomTest, SeedFixesTheSequence) {
  Random a(42), b(42), c(43);
  std::vector<int> first;
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    int v = a.Range(0, 1000);
    first.push_back(v);
    EXPECT_EQ(v, b.Range(0, 1000));
    differs |= v != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.SetSeed(42);
  for (int v : first) EXPECT_EQ(a.Range(0, 1000), v);
}

TEST(RandomTest, SequenceIsTheSameOnEveryPlatform) {
  // Pinned values: a change of generator or of the range derivation (such as the standard
  // library's distributions, which differ between implementations) shows up here.
  Random random(2024);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(random.Range(0, 100));
  std::vector<float> floats;
  for (int i = 0; i < 3; ++i) floats.push_back(random.Range(0.9f, 1.1f));
  EXPECT_EQ(ints, (std::vector<int>{12, 50, 84, 60, 23, 80}));
  EXPECT_EQ(floats, (std::vector<float>{0.9087616801f, 1.0786094666f, 0.9410037994f}));
}

}  // namespace
}  // namespace hv
