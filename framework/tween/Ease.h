#pragma once

#include <cstdint>

namespace sniper::framework {

// The standard eases. Every one maps 0 to 0 and 1 to 1 exactly; times before 0 or after 1 are
// taken as 0 and 1, so an ease is defined everywhere.
enum class Ease : std::uint8_t {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InBack = 22,
  OutBack = 23,
  InOutBack = 24,
  InElastic = 25,
  OutElastic = 26,
  InOutElastic = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
};

inline constexpr int kEaseCount = 31;

const char* ToString(Ease ease);
float EvaluateEase(Ease ease, float t);

}  // namespace sniper::framework
