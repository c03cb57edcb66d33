/*
 * Pins the numeric conventions of the math helpers: axis directions, Euler order, interpolation,
 * rounding and angle wrapping. Each test runs a table of inputs with hand-worked results, and
 * vectors go through one tolerance check that prints both sides on failure. Rotations are mostly
 * judged by what they do to an axis or by the angle between them, because two different
 * quaternions or Euler triples can describe the same turn. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/math/MathUtil.h"

namespace sniper::engine {

namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  // The comparison is per component and strict, so a difference equal to the tolerance fails, and
  // so does a NaN.
  if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace

// Pins the convention: +Z forward, +Y up, +X right; Euler (x, y, z) = Ry * Rx * Rz.
TEST(MathConventions, EulerAnglesTurnTheAxesAsDocumented) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward;
    glm::vec3 up;
  };
  // The rows with two angles fix the order. For (90, 90, 0) the pitch first takes up from +Y to
  // +Z, and the yaw then takes it to +X; yawing first would leave up at +Z.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},     // yaw right
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},    // pitch down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},    // roll left
      {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},   // X before Y
      {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},    // Z before Y
      {{-45, 0, 0}, {0, 0.70710678f, 0.70710678f}, {0, 0.70710678f, -0.70710678f}},
  };
  for (const Case& c : cases) {
    const glm::quat q = math::FromEuler(c.euler);
    EXPECT_TRUE(Near(q * math::kForward, c.forward)) << "euler " << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    EXPECT_TRUE(Near(q * math::kUp, c.up)) << "euler " << c.euler.x << " " << c.euler.y << " " << c.euler.z;
  }
}

TEST(MathConventions, EulerReadsBackInZeroTo360) {
  struct Case {
    glm::vec3 in;
    glm::vec3 out;
  };
  // Negative angles come back one turn higher, so -30 reads as 330 and -90 as 270.
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}},   {{-30, 200, 10}, {330, 200, 10}}, {{10, -90, 350}, {10, 270, 350}},
      {{0, 0, 0}, {0, 0, 0}},         {{89, 1, 2}, {89, 1, 2}},          {{90, 30, 0}, {90, 30, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(math::ToEuler(math::FromEuler(c.in)), c.out, 2e-3f)) << c.in.x << " " << c.in.y << " " << c.in.z;
  }
  // At the pole the roll folds into the yaw: the same rotation, roll 0.
  const glm::quat pole = math::FromEuler(90, 30, 20);
  // With pitch at 90, roll turns about the same vertical axis as yaw but the opposite way, so (90,
  // 30, 20) is the same rotation as (90, 10, 0). Comparing the rotations instead of the triples
  // allows for that.
  const glm::vec3 read = math::ToEuler(pole);
  EXPECT_NEAR(read.z, 0.0f, 1e-3f);
  EXPECT_NEAR(math::Angle(math::FromEuler(read), pole), 0.0f, 0.05f);
}

TEST(MathRotation, LookRotationPointsForwardWithUpAsNearAsPossible) {
  struct Case {
    glm::vec3 forward;
    glm::vec3 euler;
  };
  // Upward pitch is negative and reads back near 360: (-1, 1, 0) looks left and 45 degrees up,
  // hence 315 and 270. The inputs need not be unit length.
  const Case cases[] = {
      {{0, 0, 5}, {0, 0, 0}}, {{1, 0, 0}, {0, 90, 0}}, {{0, 0, -1}, {0, 180, 0}}, {{0, -1, 1}, {45, 0, 0}},
      {{-1, 1, 0}, {315, 270, 0}},
  };
  for (const Case& c : cases) {
    const glm::quat q = math::LookRotation(c.forward);
    EXPECT_TRUE(Near(q * math::kForward, glm::normalize(c.forward)));
    EXPECT_TRUE(Near(math::ToEuler(q), c.euler, 2e-3f)) << c.forward.x << " " << c.forward.y << " " << c.forward.z;
  }
  // Looking straight up leaves no sideways axis to derive from the up vector, yet forward must
  // still be met. A zero direction falls back to facing +Z.
  EXPECT_TRUE(Near(math::LookRotation({0, 1, 0}) * math::kForward, {0, 1, 0}));
  EXPECT_TRUE(Near(math::LookRotation({0, 0, 0}) * math::kForward, math::kForward));
}

TEST(MathRotation, FromToAndRotateTowards) {
  EXPECT_TRUE(Near(math::FromToRotation({1, 0, 0}, {0, 2, 0}) * glm::vec3(1, 0, 0), {0, 1, 0}));
  // Opposite vectors have a zero cross product and so give no turning axis; any perpendicular one
  // will do, and only the landing point is checked.
  EXPECT_TRUE(Near(math::FromToRotation({0, 0, 1}, {0, 0, -1}) * glm::vec3(0, 0, 1), {0, 0, -1}));
  const glm::quat from = math::FromEuler(0, 0, 0);
  const glm::quat to = math::FromEuler(0, 90, 0);
  EXPECT_NEAR(math::Angle(from, math::RotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
  // A step of 200 is larger than the 90 degrees left, so the turn ends on the target instead of
  // passing it.
  EXPECT_NEAR(math::Angle(to, math::RotateTowards(from, to, 200.0f)), 0.0f, 1e-3f);
  // The short way round: 350 degrees of yaw is 10 the other way.
  const glm::quat nearlyFull = math::FromEuler(0, 350, 0);
  EXPECT_TRUE(Near(math::ToEuler(math::RotateTowards(from, nearlyFull, 5.0f)), {0, 355, 0}, 2e-3f));
}

TEST(MathInterpolation, SlerpClampsAndVectorSlerpLerpsLength) {
  const glm::quat a = math::FromEuler(0, 0, 0);
  const glm::quat b = math::FromEuler(0, 90, 0);
  EXPECT_TRUE(Near(math::ToEuler(math::Slerp(a, b, 0.5f)), {0, 45, 0}, 2e-3f));
  EXPECT_TRUE(Near(math::ToEuler(math::Slerp(a, b, 2.0f)), {0, 90, 0}, 2e-3f));
  EXPECT_TRUE(Near(math::ToEuler(math::Slerp(a, b, -1.0f)), {0, 0, 0}, 2e-3f));

  struct Case {
    glm::vec3 from;
    glm::vec3 to;
    float t;
    glm::vec3 expected;
  };
  const float h = 0.70710678f;
  // Direction and length are blended separately. Halfway from length 1 to length 2 is 1.5 along
  // the 45 degree diagonal, so x and z are 1.5 * h. A zero start has no direction and borrows the
  // target's, and t = 3 acts as 1.
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 2}, 0.5f, {1.5f * h, 0, 1.5f * h}},
      {{1, 0, 0}, {0, 0, 2}, 1.0f, {0, 0, 2}},
      {{1, 0, 0}, {0, 0, 2}, 3.0f, {0, 0, 2}},
      {{0, 0, 0}, {0, 0, 2}, 0.25f, {0, 0, 0.5f}},
      {{2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(math::Slerp(c.from, c.to, c.t), c.expected));
  }
  // Between opposite vectors the plane of the arc is open, so only the length and the right angle
  // to the start are fixed.
  const glm::vec3 half = math::Slerp(glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), 0.5f);
  EXPECT_NEAR(glm::length(half), 1.0f, 1e-4f);
  EXPECT_NEAR(half.x, 0.0f, 1e-4f);
}

TEST(MathInterpolation, MoveTowardsOvershootsOnlyInItsOwnFlavour) {
  struct Case {
    glm::vec3 a;
    glm::vec3 b;
    float distance;
    glm::vec3 overshoot;
    glm::vec3 clamped;
  };
  // The length of (0, 3, 4) is 5, so a distance of 10 lands on its double in one flavour and on
  // the target in the other. Equal points give no direction and stay put, and a negative distance
  // backs away in both.
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, 2.0f, {2, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {1, 0, 0}, 0.5f, {0.5f, 0, 0}, {0.5f, 0, 0}},
      {{0, 0, 0}, {0, 3, 4}, 10.0f, {0, 6, 8}, {0, 3, 4}},
      {{1, 1, 1}, {1, 1, 1}, 5.0f, {1, 1, 1}, {1, 1, 1}},
      {{0, 0, 0}, {1, 0, 0}, -0.5f, {-0.5f, 0, 0}, {-0.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(math::MoveTowardsOvershoot(c.a, c.b, c.distance), c.overshoot));
    EXPECT_TRUE(Near(math::MoveTowards(c.a, c.b, c.distance), c.clamped));
  }
  EXPECT_FLOAT_EQ(math::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
  EXPECT_FLOAT_EQ(math::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
}

TEST(MathRounding, HalvesGoToEven) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                        {2.4999, 2}, {2.5001, 3}, {7.0, 7}, {-7.6, -8}};
  for (const Case& c : cases) {
    EXPECT_EQ(math::RoundToIntHalfEven(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(math::CeilToInt(2.01), 3);
  EXPECT_EQ(math::CeilToInt(-0.5), 0);
}

TEST(MathRounding, DecimalsInShortestFormHalvesToEven) {
  struct Case {
    float value;
    int decimals;
    const char* expected;
  };
  // Ties are judged on the short decimal form, not on the stored bits: 1.2345f is held slightly
  // above 1.2345, yet it counts as a half and goes to the even 1.234. Trailing zeros and the point
  // are dropped, and a value that rounds to zero carries no minus sign.
  const Case cases[] = {
      {1.2345f, 3, "1.234"}, {1.2355f, 3, "1.236"}, {0.5f, 3, "0.5"},    {2.0f, 3, "2"},
      {0.0125f, 3, "0.012"}, {0.0135f, 3, "0.014"}, {9.9995f, 3, "10"},  {-0.0004f, 3, "0"},
      {-1.5f, 0, "-2"},      {2.5f, 0, "2"},        {1e-7f, 3, "0"},     {0.1f, 3, "0.1"},
      {1.23456f, 3, "1.235"}, {123.0f, 3, "123"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(math::FormatRoundedHalfEven(c.value, c.decimals), c.expected) << c.value;
  }
  EXPECT_DOUBLE_EQ(math::RoundHalfEvenDecimals(1.2345, 3), 1.234);
}

TEST(MathAngles, WrapAsTheGameReadsThem) {
  struct Case {
    float in;
    float wrapped180;
    float wrapped360;
  };
  // The two wraps differ beyond one turn: 720 becomes 360 in the half-turn form, which takes off a
  // single turn, but 0 in the full form. The half-turn form keeps 180 positive.
  const Case cases[] = {{190, -170, 190}, {180, 180, 180}, {-190, 170, 170}, {350, -10, 350}, {-10, -10, 350},
                        {360, 0, 0},      {0, 0, 0},       {720, 360, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(math::WrapAngle180(c.in), c.wrapped180) << c.in;
    EXPECT_FLOAT_EQ(math::WrapAngle360(c.in), c.wrapped360) << c.in;
  }
  // The result is signed and runs from the first angle to the second the short way, across the
  // 0/360 seam.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
}

}  // namespace sniper::engine
