#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/MathConventions.h"

// Interpolation, rotation helpers, move-towards and rounding on the convention of
// MathConventions.h. Every interpolation factor named t is clamped to [0, 1] unless the name says
// "Unclamped".
namespace sniper::engine::math {

inline constexpr float kEpsilon = 1e-6f;

float Clamp01(float t);
float Lerp(float a, float b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);

// Shortest-path spherical interpolation of rotations.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
// Treats a and b as directions: the angle between them is interpolated and the length is lerped.
// Opposite directions turn about an axis perpendicular to a; a zero vector falls back to Lerp.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);

// The rotation whose +Z is along forward and whose +Y is as near to up as possible. A zero forward
// gives the identity; a forward parallel to up picks another up.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
// The shortest rotation taking the direction from onto the direction to (identity for zero input).
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// Angle between two rotations in degrees, in [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);
// Angle between two directions in degrees, in [0, 180].
float Angle(const glm::vec3& a, const glm::vec3& b);
// Turns from toward to by at most maxDegrees along the shortest path, never past to.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

// a + normalize(b - a) * distance: keeps going past b (and returns a when a == b).
glm::vec3 MoveTowardsOvershoot(const glm::vec3& a, const glm::vec3& b, float distance);
// Moves a toward b by at most maxDistance and stops at b.
glm::vec3 MoveTowards(const glm::vec3& a, const glm::vec3& b, float maxDistance);
float MoveTowards(float a, float b, float maxDelta);

// N(a): a - 360 when a > 180, then + 360 when below -180.
float WrapAngle180(float degrees);
// Into [0, 360).
float WrapAngle360(float degrees);
// Signed shortest difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundToIntHalfEven(double value);
double RoundHalfEven(double value);
// Smallest whole number not below the value.
int CeilToInt(double value);
// The value rounded to a number of decimals, halves to the even digit, written in its shortest
// form ("0.5", "1.234", "2", "-0.01"). The rounding works on the shortest decimal text that reads
// back as the same float, so 1.0005f (text "1.0005") rounds to "1" and 0.0125f to "0.012".
std::string FormatRoundedHalfEven(float value, int decimals);
std::string FormatRoundedHalfEven(double value, int decimals);
// The number that text stands for.
double RoundHalfEvenDecimals(double value, int decimals);

}  // namespace sniper::engine::math
