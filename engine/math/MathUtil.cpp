/*
 * Converts Euler degrees to quaternions and back, interpolates and steps numbers, directions and
 * rotations, and rounds halves to even. The rotation helpers normalize their quaternion inputs or
 * results to absorb float drift, and the vector helpers test for near-zero lengths before
 * dividing. Decimal rounding takes a separate path: the number becomes its shortest decimal text,
 * the digits are rounded as characters, and the text is returned or parsed back. The functions
 * keep no state, so they can be called in any order.
 */
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace sniper::engine::math {

namespace {

constexpr float kDegToRad = glm::pi<float>() / 180.0f;
constexpr float kRadToDeg = 180.0f / glm::pi<float>();

// Rounds the decimal text "[-]digits[.digits]" to the given decimals, halves to even.
std::string RoundDecimalText(std::string text, int decimals) {
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.erase(0, 1);
  }
  const size_t dot = text.find('.');
  std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  decimals = std::max(decimals, 0);
  if (fraction.size() > static_cast<size_t>(decimals)) {
    const std::string rest = fraction.substr(static_cast<size_t>(decimals));
    fraction.resize(static_cast<size_t>(decimals));
    bool up = false;
    if (rest[0] > '5') {
      up = true;
    } else if (rest[0] == '5') {
      // An exact half goes up only when the last kept digit is odd. "0.0125" to 3 decimals keeps
      // "012" and drops "5", so the even 2 stays; "0.01251" has a digit after the 5 and goes up.
      // With no decimals kept, the last digit of the whole part decides.
      const bool moreAfterHalf = rest.find_first_not_of('0', 1) != std::string::npos;
      const char lastKept = fraction.empty() ? whole.back() : fraction.back();
      up = moreAfterHalf || ((lastKept - '0') % 2 == 1);
    }
    if (up) {
      std::string digits = whole + fraction;
      // Carries through trailing nines across the point: "9.96" to 1 decimal becomes digits "99",
      // then "100", which splits into "10" and "0" and ends as "10".
      int i = static_cast<int>(digits.size()) - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
        --i;
      }
      if (i < 0) {
        digits.insert(digits.begin(), '1');
      } else {
        ++digits[static_cast<size_t>(i)];
      }
      whole = digits.substr(0, digits.size() - fraction.size());
      fraction = digits.substr(digits.size() - fraction.size());
    }
  }
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string result = whole.empty() ? "0" : whole;
  if (!fraction.empty()) {
    result += "." + fraction;
  }
  // A negative value that rounds to nothing loses its sign: "-0.004" to 2 decimals gives "0".
  const bool zero = result.find_first_not_of("0.") == std::string::npos;
  return negative && !zero ? "-" + result : result;
}

template <typename T>
std::string ShortestFixed(T value) {
  // Fixed notation of a double can need over 300 characters, for very large and very small values
  // alike.
  char buffer[512];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
  if (ec != std::errc()) {
    return "0";
  }
  return std::string(buffer, end);
}

}  // namespace

glm::quat FromEuler(const glm::vec3& e) { return FromEuler(e.x, e.y, e.z); }

glm::quat FromEuler(float x, float y, float z) {
  const glm::quat qx = glm::angleAxis(x * kDegToRad, kRight);
  const glm::quat qy = glm::angleAxis(y * kDegToRad, kUp);
  const glm::quat qz = glm::angleAxis(z * kDegToRad, kForward);
  // The rightmost factor acts first, so the order is Z, X, Y.
  return glm::normalize(qy * qx * qz);
}

glm::vec3 ToEuler(const glm::quat& rotation) {
  // R = Ry Rx Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the element slightly past 1, where asin would return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // Within about a quarter degree of straight up or down, both atan2 pairs below shrink toward
  // zero and carry no usable angle. The other branch leaves roll at 0 and reads the combined turn
  // as yaw: (90, 30, 10) comes back as (90, 20, 0).
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapAngle360(x * kRadToDeg), WrapAngle360(y * kRadToDeg), WrapAngle360(z * kRadToDeg)};
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
  // A t outside [0, 1] keeps turning beyond an end. glm::slerp negates one input when the dot
  // product is negative, which gives the short way round.
  return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), t));
}

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = Clamp01(t);
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  if (lengthA < kEpsilon || lengthB < kEpsilon) {
    return Lerp(a, b, t);
  }
  const glm::vec3 dirA = a / lengthA;
  const glm::vec3 dirB = b / lengthB;
  const float cosine = std::clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  // Length and direction are blended separately: from (2, 0, 0) to (0, 0, 4) at t = 0.5 the length
  // is 3 and the turn 45 degrees.
  const float length = lengthA + (lengthB - lengthA) * t;
  if (angle < 1e-5f) {
    return glm::normalize(dirA + (dirB - dirA) * t) * length;
  }
  glm::vec3 axis = glm::cross(dirA, dirB);
  if (glm::length(axis) < 1e-6f) {
    // Opposite: any perpendicular axis will do; prefer one in the horizontal plane.
    axis = glm::cross(dirA, kUp);
    // dirA is itself vertical here, so its cross product with up vanishes too.
    if (glm::length(axis) < 1e-6f) {
      axis = glm::cross(dirA, kRight);
    }
  }
  axis = glm::normalize(axis);
  return glm::angleAxis(angle * t, axis) * dirA * length;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::length(forward) < kEpsilon) {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  const glm::vec3 f = glm::normalize(forward);
  // Up cross forward gives right on these axes: +Y cross +Z is +X.
  glm::vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f) {
    // Reached when up is zero or parallel to f. Looking straight up uses +Z as the helper, which
    // gives right = -X and a local up of +Z.
    right = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
    if (glm::length(right) < 1e-6f) {
      right = glm::cross(kRight, f);
    }
  }
  right = glm::normalize(right);
  const glm::vec3 trueUp = glm::cross(f, right);
  // The columns are where +X, +Y and +Z end up. They must be perpendicular unit vectors for
  // quat_cast, hence the recomputed trueUp.
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  if (glm::length(from) < kEpsilon || glm::length(to) < kEpsilon) {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  return glm::normalize(glm::rotation(glm::normalize(from), glm::normalize(to)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. The cutoff below
  // makes angles under about 0.16 degrees read as 0.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

float Angle(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la < kEpsilon || lb < kEpsilon) {
    return 0.0f;
  }
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRadToDeg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero and lands exactly on the target once Angle reads 0.
  if (angle <= 0.0f) {
    return glm::normalize(to);
  }
  // With 90 degrees to go and maxDegrees 30, t is 1/3. A negative maxDegrees turns away from the
  // target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::vec3 MoveTowardsOvershoot(const glm::vec3& a, const glm::vec3& b, float distance) {
  const glm::vec3 delta = b - a;
  const float length = glm::length(delta);
  if (length < kEpsilon) {
    return a;
  }
  return a + delta / length * distance;
}

glm::vec3 MoveTowards(const glm::vec3& a, const glm::vec3& b, float maxDistance) {
  const glm::vec3 delta = b - a;
  const float length = glm::length(delta);
  // The second test keeps the division below off a near-zero length when maxDistance is smaller
  // still.
  if (length <= maxDistance || length < kEpsilon) {
    return b;
  }
  return a + delta / length * maxDistance;
}

float MoveTowards(float a, float b, float maxDelta) {
  if (std::abs(b - a) <= maxDelta) {
    return b;
  }
  return a + (b > a ? maxDelta : -maxDelta);
}

// Shifts by one turn at most, so only input in [-540, 540] ends up in [-180, 180]: 190 gives -170,
// but 725 gives 365.
float WrapAngle180(float degrees) {
  if (degrees > 180.0f) {
    degrees -= 360.0f;
  }
  if (degrees < -180.0f) {
    degrees += 360.0f;
  }
  return degrees;
}

float WrapAngle360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) {
    r += 360.0f;
  }
  // A tiny negative angle plus 360 can round to exactly 360, which is outside the range.
  return r >= 360.0f ? 0.0f : r;
}

float DeltaAngle(float a, float b) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  float d = WrapAngle360(b - a);
  return d > 180.0f ? d - 360.0f : d;
}

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff > 0.5) {
    return floor + 1.0;
  }
  if (diff < 0.5) {
    return floor;
  }
  // For -2.5 the floor is -3, which is odd, so the result is -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// The rounded value must fit in an int; C++ leaves the conversion undefined otherwise.
int RoundToIntHalfEven(double value) { return static_cast<int>(RoundHalfEven(value)); }

int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }

// Kept apart from the double overload because widening first would lengthen the text: 0.0125f as a
// double is slightly above 0.0125 and would round to 0.013.
std::string FormatRoundedHalfEven(float value, int decimals) {
  if (!std::isfinite(value)) {
    return "0";
  }
  return RoundDecimalText(ShortestFixed(value), decimals);
}

std::string FormatRoundedHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) {
    return "0";
  }
  return RoundDecimalText(ShortestFixed(value), decimals);
}

double RoundHalfEvenDecimals(double value, int decimals) {
  // Going through text rounds the number as it is written: 2.675 to 2 decimals gives 2.68,
  // although its binary value lies just below the half.
  return std::strtod(FormatRoundedHalfEven(value, decimals).c_str(), nullptr);
}

}  // namespace sniper::engine::math
