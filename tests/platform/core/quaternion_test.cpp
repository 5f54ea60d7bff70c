/*
 * Exercises quaternion rotation under a left-handed, Y-up convention with angles in degrees. Most
 * checks either rotate known vectors and compare them with ExpectVec, or compare two quaternions
 * up to sign with SameRotation; EXPECT_EQ is kept for results that must come out exact, such as
 * the identity fallbacks and printed text. The tests share no state and can run in any order,
 * because SampleRotations reseeds its generator on each call. Many expected values are built from
 * AngleAxis and the product, so a fault in either of those shows up in many tests at once.
 */
#include "platform/core/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace hv {
namespace {

// Absolute tolerance per component, suited to values around 1. Checks on angles in degrees mostly
// pass a wider one, since their numbers are larger.
constexpr float kTol = 1e-5f;

// Uses non-fatal expectations, so one call can report several wrong components and a loop over
// cases carries on. Each message prints both whole vectors.
void ExpectVec(Vector3 actual, Vector3 expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol) << actual.ToString() << " vs " << expected.ToString();
  EXPECT_NEAR(actual.y, expected.y, tol) << actual.ToString() << " vs " << expected.ToString();
  EXPECT_NEAR(actual.z, expected.z, tol) << actual.ToString() << " vs " << expected.ToString();
}

// q and -q are the same rotation: compare components up to sign.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tol = kTol) {
  // One sign must fit all four components, so a mixture of signs fails. For identity against (0,
  // 0, 0, -1), close(1) sees a difference of 2 in w and close(-1) sees 0. A NaN component fails
  // both, because comparisons with NaN are false.
  auto close = [&](float s) {
    return std::fabs(a.x - s * b.x) < tol && std::fabs(a.y - s * b.y) < tol &&
           std::fabs(a.z - s * b.z) < tol && std::fabs(a.w - s * b.w) < tol;
  };
  if (close(1) || close(-1)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.ToString() << " is not " << b.ToString();
}

// The dot product of a quaternion with itself is its squared length, hence the root.
float Length(Quaternion q) { return std::sqrt(Quaternion::Dot(q, q)); }

// Random unit quaternions, uniformly spread over rotations.
std::vector<Quaternion> SampleRotations(int n) {
  // The fixed seed makes each call start the same sequence again, so a failing sample can be
  // reproduced.
  std::mt19937 gen(7);
  // Four independent normal draws have a density that depends only on their length, so normalizing
  // them gives evenly spread directions. Uniform draws from a cube would crowd towards its
  // corners.
  std::normal_distribution<float> normal;
  std::vector<Quaternion> out;
  for (int i = 0; i < n; ++i) {
    // Braces guarantee left-to-right evaluation, so the draws go to the components in a fixed
    // order.
    out.push_back(Quaternion::Normalize({normal(gen), normal(gen), normal(gen), normal(gen)}));
  }
  return out;
}

// A turn by `degrees` about `axis` must carry `input` to `expected`. The axis need not have unit
// length.
struct AxisCase {
  float degrees;
  Vector3 axis;
  Vector3 input;
  Vector3 expected;
};

TEST(QuaternionTest, AngleAxisFollowsLeftHandedYUpConvention) {
  // The sine and cosine of 45 degrees: forward (0, 0, 1) turned halfway to right becomes (s, 0,
  // s).
  const float s = std::sqrt(0.5f);
  const AxisCase cases[] = {
      {90, Vector3::Up(), Vector3::Forward(), Vector3::Right()},  // clockwise seen from above
      {-90, Vector3::Up(), Vector3::Forward(), Vector3::Left()},
      {90, Vector3::Right(), Vector3::Forward(), Vector3::Down()},  // positive pitch looks down
      {90, Vector3::Forward(), Vector3::Right(), Vector3::Up()},    // positive roll
      {180, Vector3::Up(), Vector3::Right(), Vector3::Left()},
      {45, Vector3::Up() * 5.0f, Vector3::Forward(), {s, 0, s}},  // axis length is ignored
      {120, {1, 1, 1}, Vector3::Right(), Vector3::Up()},          // cycles the axes
      {360, Vector3::Right(), {1, 2, 3}, {1, 2, 3}},
      {30, Vector3::Up(), Vector3::Up(), Vector3::Up()},  // the axis stays put
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " about " << c.axis.ToString());
    ExpectVec(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected);
  }
  // A zero axis has no direction to turn about, so the result is exactly identity whatever the
  // angle.
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, QuarterTurnAboutXMatchesSensorOffsetAndPrints) {
  // A quaternion stores the half angle: 90 degrees about x gives x = sin 45 and w = cos 45, both
  // 0.70710677.
  Quaternion q = Quaternion::AngleAxis(90, Vector3::Right());
  // Text is compared exactly, which fixes the order x, y, z, w and the digits printed. Even a
  // last-bit change in AngleAxis would break this line.
  EXPECT_EQ(q.ToString(), "(0.70710677, 0, 0, 0.70710677)");
  EXPECT_EQ(Quaternion::Identity().ToString(), "(0, 0, 0, 1)");
  EXPECT_EQ(Quaternion({0.5f, -0.25f, 1.5f, -2}).ToString(), "(0.5, -0.25, 1.5, -2)");
}

TEST(QuaternionTest, ProductAppliesRightOperandFirst) {
  Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
  Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
  // Pitch first sends forward down, which a yaw leaves down.
  ExpectVec((yaw * pitch) * Vector3::Forward(), Vector3::Down());
  // Yaw first sends forward right, which a pitch leaves right.
  ExpectVec((pitch * yaw) * Vector3::Forward(), Vector3::Right());
  // Rotating by a product must equal rotating in two steps, here for arbitrary left operands and
  // not just quarter turns.
  for (Quaternion a : SampleRotations(20)) {
    Vector3 v{0.3f, -1.2f, 2.5f};
    ExpectVec((a * yaw) * v, a * (yaw * v));
  }
}

TEST(QuaternionTest, RotationKeepsLengthAndIdentityKeepsVector) {
  Vector3 v{1, -2, 3};
  ExpectVec(Quaternion::Identity() * v, v);
  for (Quaternion q : SampleRotations(50)) {
    EXPECT_NEAR((q * v).Magnitude(), v.Magnitude(), kTol);
  }
}

// Both orders of the product are checked because quaternion products do not commute. The last
// input has a squared length of 0.01 + 0.04 + 0.09 + 0.81 = 0.95, so an inverse that divided by it
// would fail: Inverse only flips the vector part and is a true inverse for unit quaternions alone.
TEST(QuaternionTest, InverseUndoesRotation) {
  for (Quaternion q : SampleRotations(50)) {
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    Vector3 v{0.5f, 2, -1};
    ExpectVec(Quaternion::Inverse(q) * (q * v), v);
  }
  // The conjugate, exactly.
  EXPECT_EQ(Quaternion::Inverse({0.1f, 0.2f, 0.3f, 0.9f}), Quaternion({-0.1f, -0.2f, -0.3f, 0.9f}));
}

TEST(QuaternionTest, NormalizeScalesToUnitAndKeepsRotation) {
  Quaternion q = Quaternion::AngleAxis(70, {1, 2, 3});
  // Scaling all four components equally leaves the direction in 4D unchanged, so normalizing must
  // give q back.
  Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  EXPECT_TRUE(SameRotation(Quaternion::Normalize(scaled), q));
  EXPECT_NEAR(Length(scaled.Normalized()), 1.0f, 1e-6f);
  // A zero quaternion cannot be scaled to unit length; the result is identity instead of a
  // division by zero.
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::Identity());
}

// The vector holds pitch in x, yaw in y and roll in z. As the right operand acts first, roll is
// applied first, then pitch, then yaw. The cases include gimbal lock at pitch 90 and angles beyond
// a full turn.
TEST(QuaternionTest, EulerIsYawOfPitchOfRoll) {
  const Vector3 cases[] = {{0, 90, 0},      {90, 0, 0},   {0, 0, 90},     {10, 20, 30},
                           {-45, 170, 300}, {90, 30, 20}, {200, -400, 15}};
  for (Vector3 e : cases) {
    SCOPED_TRACE(e.ToString());
    Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                          Quaternion::AngleAxis(e.x, Vector3::Right()) *
                          Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), expected));
  }
  ExpectVec(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectVec(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectVec(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

// These inputs keep pitch strictly between -90 and 90, where the angles are unique up to whole
// turns and can be compared directly. For example, -89 comes back as 360 - 89 = 271.
TEST(QuaternionTest, EulerAnglesRecoverAnglesInZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 450, 0}, {0, 90, 0}},
      {{45, 180, 270}, {45, 180, 270}},
      {{-89, 359, 1}, {271, 359, 1}},
      {{0, 0, -1e-4f}, {0, 0, 359.9999f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in.ToString());
    // Angles are compared as plain numbers, so returning 0 where 359.9999 is expected would miss
    // by almost 360.
    ExpectVec(Quaternion::Euler(c.in).EulerAngles(), c.out, 2e-3f);
  }
}

TEST(QuaternionTest, EulerAnglesRoundTripForAnyRotation) {
  auto rotations = SampleRotations(500);
  // Gimbal lock, pitch beyond 90, and tiny negative angles that must not wrap to 360.
  for (Vector3 e : {Vector3{90, 30, 20}, Vector3{-90, 10, 50}, Vector3{120, 0, 0},
                    Vector3{0, -1e-6f, 0}, Vector3{-1e-6f, -1e-6f, -1e-6f}, Vector3{180, 0, 0}}) {
    rotations.push_back(Quaternion::Euler(e));
  }
  for (Quaternion q : rotations) {
    Vector3 e = q.EulerAngles();
    SCOPED_TRACE(q.ToString() + " -> " + e.ToString());
    // The upper bound is exclusive. Floats just below 360 are about 3e-5 apart, so adding 360 to
    // -1e-6 rounds to 360 itself, and EulerAngles must not return that.
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
    // Rotations are compared, not angles, because several triples can describe one rotation. At
    // pitch 90 only yaw minus roll counts, so (90, 30, 20) equals (90, 10, 0); likewise (120, 0,
    // 0) equals (60, 180, 180).
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-4f));
  }
}

TEST(QuaternionTest, FromToRotationTakesShortestArc) {
  const std::pair<Vector3, Vector3> cases[] = {
      {Vector3::Forward(), Vector3::Right()},
      {Vector3::Forward(), {3, 0, 4}},  // lengths do not matter
      {{1, 2, 3}, {-2, 0.5f, 1}},
      {Vector3::Up(), {0.2f, 1, 0}},
      {{1, 0, 0}, {-1, 1e-3f, 0}},  // almost opposite
  };
  for (auto [from, to] : cases) {
    SCOPED_TRACE(from.ToString() + " -> " + to.ToString());
    Quaternion q = Quaternion::FromToRotation(from, to);
    EXPECT_NEAR(Length(q), 1.0f, 1e-6f);
    ExpectVec(q * from.Normalized(), to.Normalized());
    // The shortest arc turns by exactly the angle between them, about their common normal.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(from, to), 1e-3f);
    // A vector along the rotation axis does not move. This rules out an extra twist about the
    // target, which carrying `from` onto `to` would not reveal.
    Vector3 normal = Vector3::Cross(from, to).Normalized();
    ExpectVec(q * normal, normal);
  }
  // With a zero vector on either side there is no direction to turn from or to, so identity is
  // returned exactly.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Zero()), Quaternion::Identity());
  // Parallel vectors have a zero cross product and so give no axis, but no turn is needed either.
  EXPECT_TRUE(
      SameRotation(Quaternion::FromToRotation({2, 2, 0}, {1, 1, 0}), Quaternion::Identity()));
}

// Opposite vectors also have a zero cross product, yet need a 180 degree turn, so an axis
// perpendicular to `from` has to be picked separately.
TEST(QuaternionTest, FromToRotationOfOppositeVectorsIsHalfTurn) {
  for (Vector3 from : {Vector3::Forward(), Vector3::Up(), Vector3::Right(), Vector3{1, 2, 3},
                       Vector3{0, -0.5f, 0}}) {
    SCOPED_TRACE(from.ToString());
    // The factor 2 makes the lengths differ; only direction may matter.
    Quaternion q = Quaternion::FromToRotation(from, -from * 2.0f);
    EXPECT_NEAR(Length(q), 1.0f, 1e-6f);
    ExpectVec(q * from, -from);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 180.0f, 1e-3f);
  }
  // A reversed heading turns about the vertical, and a reversed vertical about forward, so a
  // horizontal heading stays horizontal.
  ExpectVec(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Up(),
            Vector3::Up());
  ExpectVec(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Forward(),
            Vector3::Forward());
}

TEST(QuaternionTest, FromToOfHorizontalForwardRecoversHeading) {
  // The camera keeps only its heading: forward flattened onto the ground.
  for (Vector3 e : {Vector3{30, 60, 0}, Vector3{-50, 200, 10}, Vector3{0, 310, 0}}) {
    SCOPED_TRACE(e.ToString());
    // Euler(30, 60, 0) sends forward to about (0.75, -0.5, 0.433). Dropping y leaves (0.75, 0.433)
    // on the ground, which is again a heading of 60. This works only while pitch stays within 90
    // either way: beyond that the flattened vector points backwards.
    Vector3 f = Quaternion::Euler(e) * Vector3::Forward();
    Quaternion heading = Quaternion::FromToRotation(Vector3::Forward(), {f.x, 0, f.z});
    EXPECT_TRUE(SameRotation(heading, Quaternion::Euler(0, e.y, 0)));
  }
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpClosestToUp) {
  const std::pair<Vector3, Vector3> cases[] = {
      {Vector3::Forward(), Vector3::Up()},
      {Vector3::Right(), Vector3::Up()},
      {{1, 1, 1}, Vector3::Up()},
      {{0, -3, 1}, Vector3::Up()},
      {Vector3::Forward(), Vector3::Right()},  // rolled onto its side
      {{2, 0.5f, -1}, {0.3f, 1, 0.2f}},
  };
  for (auto [forward, up] : cases) {
    SCOPED_TRACE(forward.ToString() + " up " + up.ToString());
    Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_NEAR(Length(q), 1.0f, 1e-6f);
    Vector3 f = forward.Normalized();
    ExpectVec(q * Vector3::Forward(), f);
    // The object's up is up with its forward part removed.
    Vector3 expected_up = Vector3::ProjectOnPlane(up, f).Normalized();
    ExpectVec(q * Vector3::Up(), expected_up);
    // In these axes up cross forward is right. Swapping the operands would give left.
    ExpectVec(q * Vector3::Right(), Vector3::Cross(expected_up, f));
  }
  // With the up argument left out, a horizontal forward gives a pure turn about the vertical.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()),
                           Quaternion::AngleAxis(90, Vector3::Up())));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()),
                           Quaternion::AngleAxis(180, Vector3::Up())));
}

// When up is zero or parallel to forward, it cannot settle the roll. Only unit length and the
// forward direction are fixed here, so the roll chosen is left open.
TEST(QuaternionTest, LookRotationDegenerateInputsStayValid) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  for (auto [forward, up] :
       {std::pair{Vector3::Up(), Vector3::Up()}, std::pair{Vector3::Down(), Vector3::Up()},
        std::pair{Vector3{0, 0, 2}, Vector3{0, 0, -1}},
        std::pair{Vector3{1, 2, 3}, Vector3::Zero()}}) {
    SCOPED_TRACE(forward.ToString() + " up " + up.ToString());
    Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_NEAR(Length(q), 1.0f, 1e-6f);
    ExpectVec(q * Vector3::Forward(), forward.Normalized());
  }
}

// Fractions outside 0 to 1 behave like the nearer end: -0.5 gives a and 3 gives b.
TEST(QuaternionTest, SlerpEndsAndClampsFraction) {
  Quaternion a = Quaternion::Euler(10, 20, 30);
  Quaternion b = Quaternion::Euler(-40, 100, 5);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -0.5f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3), b));
}

TEST(QuaternionTest, SlerpMovesAtConstantAngularSpeed) {
  Quaternion a = Quaternion::AngleAxis(20, {1, 1, 0});
  Quaternion b = Quaternion::AngleAxis(-70, {0, 1, 2});
  float total = Quaternion::Angle(a, b);
  for (float t : {0.1f, 0.2f, 0.5f, 0.75f}) {
    Quaternion m = Quaternion::Slerp(a, b, t);
    EXPECT_NEAR(Length(m), 1.0f, 1e-6f);
    // Together with the next check this places m on the arc at the right fraction. Blending
    // components and normalizing would not pass: a quarter of the way through a 90 degree turn it
    // gives about 21.6 degrees instead of 22.5.
    EXPECT_NEAR(Quaternion::Angle(a, m), t * total, 1e-3f) << t;
    EXPECT_NEAR(Quaternion::Angle(m, b), (1 - t) * total, 1e-3f) << t;
  }
  ExpectVec(
      Quaternion::Slerp(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up()), 0.5f) *
          Vector3::Forward(),
      {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
}

TEST(QuaternionTest, SlerpTakesShorterArc) {
  // 270 degrees one way is 90 the other: half way is -45, not +135.
  Quaternion far = Quaternion::AngleAxis(270, Vector3::Up());
  // The dot product of `far` with identity is cos 135, about -0.707, while that of `neg` is
  // +0.707. Both signs therefore have to lead to the same short arc.
  Quaternion neg{-far.x, -far.y, -far.z, -far.w};
  for (Quaternion target : {far, neg}) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), target, 0.5f),
                             Quaternion::AngleAxis(-45, Vector3::Up())));
  }
}

// At 0.001 degrees apart the sine that slerp divides by is almost zero, and for equal inputs it is
// zero.
TEST(QuaternionTest, SlerpOfNearlyEqualRotationsStaysUnitAndBetween) {
  Quaternion a = Quaternion::Euler(5, 40, 0);
  Quaternion b = Quaternion::Euler(5, 40.001f, 0);
  Quaternion m = Quaternion::Slerp(a, b, 0.5f);
  EXPECT_NEAR(Length(m), 1.0f, 1e-6f);
  // The halfway point differs from a by only about 4e-6 in y, so the default tolerance would also
  // accept a returned unchanged.
  EXPECT_TRUE(SameRotation(m, Quaternion::Euler(5, 40.0005f, 0), 1e-6f));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, a, 0.3f), a, 1e-6f));
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::Identity(), Quaternion::Identity()), 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(30, {1, 2, 3})), 30,
              1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up())),
              90, 1e-4f);
  Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0, 1e-4f);
  // The cosine of the half angle here is about 1 - 4e-9, which rounds to 1 in a float. An
  // arccosine of the dot product would give 0, so Angle needs a form that stays precise for tiny
  // turns.
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::AngleAxis(0.01f, Vector3::Up()) * q), 0.01f, 1e-5f);
  EXPECT_TRUE(Quaternion::SameRotation(q, {-q.x, -q.y, -q.z, -q.w}));
  // A turn of 0.1 degrees must already count as different, although the dot product is only about
  // 4e-7 below 1.
  EXPECT_FALSE(Quaternion::SameRotation(q, Quaternion::AngleAxis(0.1f, Vector3::Up()) * q));
}

}  // namespace
}  // namespace hv
