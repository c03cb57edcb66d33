#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/time/WallClock.h"

namespace sniper::core {

class GameTimer;

// Shared helpers: callbacks, number and clock texts, time stamps and dates, timers, a point
// along a line. Time stamps read the wall clock set with SetWallClock (the composition root sets
// the system clock; until then a fixed clock, so nothing reads the real time by accident).
struct GameUtility {
  static constexpr const char* kDigitSeparator = ",";
  static constexpr const char* kDecimalMark = ".";
  static constexpr const char* kFillText = "0";
  // The exponent-18 suffix is also the exponent marker of a number's text form.
  static constexpr const char* kExponentMarker = "E";

  // Invokes the callable when it is set; true when it was invoked.
  template <typename F, typename... Args>
  static bool InvokeIfSet(const F& action, Args&&... args) {
    if (!action) {
      return false;
    }
    action(std::forward<Args>(args)...);
    return true;
  }

  // The suffix of a unit exponent (0, 3, ..., 27); empty for any other.
  static std::string_view UnitSuffix(int exponent);
  // A float's default text: at most 7 significant digits, exponent form ("1E+07") from 10^7 on.
  static std::string FloatText(float value);
  static std::string FormatLargeNumber(float amount);
  static std::string FormatWithSeparators(float wholeAmount);
  static std::string InsertDigitSeparators(std::string_view digits);
  static std::string FormatHoursMinutesSeconds(int seconds);
  static std::string FormatMinutesSeconds(int seconds);
  // "{0}", "{1}" ... replaced by the arguments (a missing one by nothing); other braces stay.
  static std::string FormatText(std::string_view format, const std::vector<std::string>& args);

  static void SetWallClock(const engine::WallClock* clock);
  // The clock set, or null while the fixed fallback stands in.
  static const engine::WallClock* GetWallClockSource();
  static const engine::WallClock& WallClock();
  // Local wall-clock seconds since 1970 (runs ahead of Unix time by the local offset).
  static double GetEpochSecondsLocalNow();
  // Unix time, whole seconds and whole milliseconds.
  static double GetTimestampSeconds();
  static double GetTimestampMilliseconds();
  static engine::DateTime FromEpochSeconds(double seconds);
  static bool IsSameDay(const engine::DateTime& a, const engine::DateTime& b);
  static std::string FormatDateKey(const engine::DateTime& date);

  static glm::vec3 MoveTowards(const glm::vec3& a, const glm::vec3& b, float distance);
  static glm::vec2 MoveTowards(const glm::vec2& a, const glm::vec2& b, float distance);

  // Cancels a timer that is set and not cancelled (a completed one stays completed), then runs
  // the action; nothing at all for no timer or one cancelled before.
  static void CancelTimerAndInvoke(const std::shared_ptr<GameTimer>& timer, const std::function<void()>& action);
  static void CancelTimer(const std::shared_ptr<GameTimer>& timer);
};

}  // namespace sniper::core
