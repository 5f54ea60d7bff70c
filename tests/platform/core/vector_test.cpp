/*
 * Checks the scalar helpers and the two vector types, with most attention to edge cases: clamped
 * fractions, zero lengths, wrap-around and values too small for naive float formulas. Exact
 * comparison is used where the inputs give exact floats, and a tolerance elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/mathf.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace hv {
namespace {

TEST(MathfTest, ClampAndLerpStayWithinBounds) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp(0.25f, 0.0f, 1.0f), 0.25f);
  EXPECT_EQ(Mathf::Clamp(7, 10, 2), 7);  // bounds in either order
  EXPECT_EQ(Mathf::Clamp(12, 2, 10), 10);
  EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // An empty range would divide by zero; the result is 0 instead.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
}

TEST(MathfTest, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  // The gap of 0.5 is only 5e-7 of the value, so it passes, while 1 against 1.0001 differs by 1e-4
  // of the value and fails.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, RepeatWrapsNegativeAndWholeTurns) {
  const float cases[][3] = {{370, 360, 10}, {-10, 360, 350}, {720, 360, 0},
                            {-720, 360, 0}, {2.5f, 1, 0.5f}, {-1e-6f, 360, 0}};
  for (const auto& c : cases) {
    float r = Mathf::Repeat(c[0], c[1]);
    EXPECT_NEAR(r, c[2], 1e-4f) << c[0] << " mod " << c[1];
    EXPECT_GE(r, 0.0f);
    // The length itself is excluded. For -1e-6, adding 360 rounds to exactly 360, so that result
    // has to become 0.
    EXPECT_LT(r, c[1]);
  }
  EXPECT_EQ(Mathf::Repeat(5, 0), 0);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7);
  // The step of 3 is larger than the distance of 1, so the target itself is returned.
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(Mathf::MoveTowards(11, 10, 3), 10);
}

TEST(MathfTest, DegreesAndRadiansConvert) {
  EXPECT_NEAR(Mathf::Radians(180), Mathf::kPi, 1e-6f);
  EXPECT_NEAR(Mathf::Degrees(Mathf::kPi / 2), 90, 1e-4f);
}

// The operand order matters, since swapping the two vectors flips the sign of the result.
TEST(VectorTest, CrossFollowsLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

// The trailing numbers are squared distances, so the limit lies between 2.5e-11 and 4e-10. It is
// absolute and does not grow with the vectors.
TEST(VectorTest, ApproximateEqualityUsesSquaredDistance) {
  Vector3 a{1, 2, 3};
  EXPECT_TRUE(Vector3::ApproximatelyEqual(a, a + Vector3{5e-6f, 0, 0}));   // 2.5e-11
  EXPECT_FALSE(Vector3::ApproximatelyEqual(a, a + Vector3{2e-5f, 0, 0}));  // 4e-10
  EXPECT_TRUE(Vector3::ApproximatelyEqual(Vector3{1e-6f, 0, 1e-6f}, Vector3::Zero()));
  EXPECT_FALSE(Vector3::ApproximatelyEqual(Vector3{0, 0, 1e-4f}, Vector3::Zero()));
  EXPECT_TRUE(Vector2::ApproximatelyEqual({1, 1}, {1, 1.000001f}));
  EXPECT_FALSE(Vector2::ApproximatelyEqual({1, 1}, {1, 1.0001f}));
}

TEST(VectorTest, NormalizedAndMagnitude) {
  EXPECT_FLOAT_EQ((Vector3{3, 0, 4}).Magnitude(), 5);
  Vector3 n = Vector3{3, 0, 4}.Normalized();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.z, 0.8f);
  // A vector this short counts as having no direction and gives zero, not a unit vector.
  EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), Vector3::Zero());
  EXPECT_EQ((Vector2{0, 0}).Normalized(), Vector2::Zero());
  EXPECT_FLOAT_EQ((Vector2{0, -2}).Normalized().y, -1);
  EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5);
}

TEST(VectorTest, AngleIsPreciseAtBothEnds) {
  EXPECT_NEAR(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Right(), Vector3::Left() * 3.0f), 180, 1e-4f);
  // The cosine of this angle is about 1 - 5e-9, which rounds to 1 in a float, so an arccosine
  // would return 0.
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), {0, 1e-4f, 1}), 0.0057296f, 1e-6f);
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0);
}

TEST(VectorTest, LerpMoveTowardsAndProjection) {
  Vector3 a{0, 0, 0}, b{2, 4, 6};
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{1, 2, 3}));
  EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
  // A fraction of -1 steps as far behind a as b lies ahead; a is the origin, so that is -b.
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, -1), -b);
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 0.25f), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(Vector3::MoveTowards(a, {0, 10, 0}, 3), (Vector3{0, 3, 0}));
  EXPECT_EQ(Vector3::MoveTowards(a, {0, 1, 0}, 3), (Vector3{0, 1, 0}));
  // The normal has length 5, so the projection must divide by its squared length: 10 / 25 * 5 = 2
  // is taken from y.
  EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), (Vector3{1, 0, 3}));
}

// Prints the fewest digits that read back as the same float, so 0.1f appears as 0.1 and not
// 0.100000001.
TEST(VectorTest, PrintsShortestFloats) {
  EXPECT_EQ((Vector3{1.5f, -2, 0.1f}).ToString(), "(1.5, -2, 0.1)");
  EXPECT_EQ((Vector2{0, 1e-7f}).ToString(), "(0, 1e-07)");
}

}  // namespace
}  // namespace hv
