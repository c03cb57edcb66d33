/*
 * Gathers stateless helpers for number, duration and date text, point movement and timer
 * cancelling, plus access to one shared wall clock. FormatLargeNumber builds on the others:
 * FloatText gives the digits or exponent that choose a unit, and FormatWithSeparators groups the
 * scaled result. The time getters read the clock given to SetWallClock, or a fixed one while none
 * is set.
 */
#include "core/utility/GameUtility.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/timer/GameTimer.h"

namespace sniper::core {
namespace {

// Keyed by power of ten. 27 is the highest that FormatLargeNumber asks for: the largest float
// exponent, 38, gives (38 / 4) * 3 = 27.
constexpr std::array<std::pair<int, std::string_view>, 10> kUnitSuffixes{{
    {0, ""}, {3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}, {15, "P"}, {18, "E"}, {21, "Z"}, {24, "Y"}, {27, "R"}}};

// Not owned: the clock must outlive its use here or be replaced by null first.
const engine::WallClock* g_WallClock = nullptr;

// The longest fixed text of a float with one decimal is 42 characters, so 64 are enough. to_chars
// writes no terminator, hence the string is cut at result.ptr.
std::string ToCharsText(float value, std::chars_format format, int precision) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  return std::string(buffer.data(), result.ptr);
}

// The one-decimal number format.
std::string OneDecimal(float value) { return ToCharsText(value, std::chars_format::fixed, 1); }

// The clock-part format: at least two digits.
std::string ClockPart(int value) { return fmt::format("{:02d}", value); }

}  // namespace

std::string_view GameUtility::UnitSuffix(int exponent) {
  for (const auto& [key, suffix] : kUnitSuffixes) {
    if (key == exponent) {
      return suffix;
    }
  }
  return {};
}

// Gives up to seven significant digits: 1234567 stays plain, while 10000000 becomes 1e+07 with the
// e replaced by the marker that the callers search for.
std::string GameUtility::FloatText(float value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "Infinity" : "-Infinity";
  }
  std::string text = ToCharsText(value, std::chars_format::general, 7);
  const size_t e = text.find('e');
  if (e != std::string::npos) {
    text[e] = kExponentMarker[0];
  }
  return text;
}

// Replaces {n}, with n of one or two digits, by that argument; an index past the end yields
// nothing, so "{0}/{5}" with the single argument "a" gives "a/". Other braces are copied as they
// are, and inserted text is not scanned again.
std::string GameUtility::FormatText(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 8);
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      const std::size_t close = format.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        const std::string_view digits = format.substr(i + 1, close - i - 1);
        bool numeric = digits.size() <= 2;
        std::size_t index = 0;
        for (char c : digits) {
          numeric = numeric && c >= '0' && c <= '9';
          // A non-digit makes the index meaningless, but it is read only while numeric holds.
          index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        if (numeric) {
          if (index < args.size()) {
            out += args[index];
          }
          i = close;
          continue;
        }
      }
    }
    out += format[i];
  }
  return out;
}

// Moves to the next unit at the fifth digit, not the fourth: 9999 keeps its digits without a
// suffix, while 12000 becomes 12K.
std::string GameUtility::FormatLargeNumber(float amount) {
  const std::string text = FloatText(amount);
  int k = 0;
  const size_t marker = text.find(kExponentMarker);
  if (marker != std::string::npos) {
    // The exponent is the last two characters, since a float's never needs more: 1e+08 gives 8,
    // then k = (8 / 4) * 3 = 6, which is M.
    const int e = std::atoi(text.substr(text.size() - 2).c_str());
    k = (e / 4) * 3;
  } else {
    // Rounded up before the digits are counted, so that 9999.5 counts as 10000, with five digits,
    // and shows as 10K.
    amount = std::ceil(amount);
    const int digits = static_cast<int>(FloatText(amount).size());
    k = ((digits - 1) / 4) * 3;
  }
  const std::string_view suffix = UnitSuffix(k);
  // All in single precision: in double, 10,100 would show as 10.2K.
  const float scale = static_cast<float>(std::pow(10.0, k));
  const float q = amount / scale;
  if (std::fmod(q, 1.0f) == 0.0f) {
    return FormatWithSeparators(q) + std::string(suffix);
  }
  const float tenths = q * 10.0f;
  // Rounds up to a tenth: 12340 gives q = 12.34, then 123.4 tenths, then 124, so 12.4 is shown. A
  // result that becomes whole here keeps its decimal: 12960 shows 13 with a 0 after the mark.
  const float r = std::ceil(tenths) / 10.0f;
  const std::string decimal = OneDecimal(r);
  const size_t dot = decimal.find('.');
  const std::string whole = decimal.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? std::string() : decimal.substr(dot + 1);
  // The whole part goes back to a number because FormatWithSeparators takes one.
  float wholeValue = 0.0f;
  std::from_chars(whole.data(), whole.data() + whole.size(), wholeValue);
  return FormatWithSeparators(wholeValue) + kDecimalMark + fraction + std::string(suffix);
}

std::string GameUtility::FormatWithSeparators(float wholeAmount) {
  std::string text = FloatText(wholeAmount);
  // From 10^7 on the default text is in exponent form, which grouping would garble: use every digit.
  if (text.find(kExponentMarker) != std::string::npos && std::isfinite(wholeAmount) &&
      std::fabs(wholeAmount) < 1e30f) {
    text = ToCharsText(wholeAmount, std::chars_format::fixed, 0);
  }
  // The sign is set aside so that it does not count as a digit; otherwise -123 would get a
  // separator right after the minus.
  if (!text.empty() && text[0] == '-') {
    return "-" + InsertDigitSeparators(std::string_view(text).substr(1));
  }
  return InsertDigitSeparators(text);
}

std::string GameUtility::InsertDigitSeparators(std::string_view digits) {
  std::string out(digits);
  const int n = static_cast<int>(digits.size());
  if (n < 3) {
    return out;
  }
  // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
  // separators at 4, then 1. For 123456 the second place is 0 and is skipped, which avoids a
  // leading separator.
  for (int i = 1; i <= n / 3; ++i) {
    const int position = n - 3 * i;
    if (position != 0) {
      out.insert(static_cast<size_t>(position), kDigitSeparator);
    }
  }
  return out;
}

// Hours are not wrapped at 24. 3725 gives h = 1, m = 62 - 60 = 2 and x = 125 - 120 = 5, so
// 01:02:05; negative input gives 00:00:00.
std::string GameUtility::FormatHoursMinutesSeconds(int seconds) {
  int h = seconds / 3600;
  int m = seconds / 60 - h * 60;
  int x = (seconds % 3600) - m * 60;
  h = h < 0 ? 0 : h;
  m = m < 0 ? 0 : m;
  x = x < 0 ? 0 : x;
  return fmt::format("{}:{}:{}", ClockPart(h), ClockPart(m), ClockPart(x));
}

// Minutes run past 59: 3725 gives 62:05.
std::string GameUtility::FormatMinutesSeconds(int seconds) {
  int m = seconds / 60;
  int x = seconds % 60;
  m = m < 0 ? 0 : m;
  x = x < 0 ? 0 : x;
  return fmt::format("{}:{}", ClockPart(m), ClockPart(x));
}

void GameUtility::SetWallClock(const engine::WallClock* clock) { g_WallClock = clock; }
// Null while no clock is set, where WallClock() returns the fallback.
const engine::WallClock* GameUtility::GetWallClockSource() { return g_WallClock; }

const engine::WallClock& GameUtility::WallClock() {
  static const engine::FixedWallClock kFallback;
  return g_WallClock != nullptr ? *g_WallClock : kFallback;
}

double GameUtility::GetEpochSecondsLocalNow() { return WallClock().LocalEpochSecondsPrecise(); }

double GameUtility::GetTimestampSeconds() { return static_cast<double>(WallClock().UnixSeconds()); }

double GameUtility::GetTimestampMilliseconds() { return static_cast<double>(WallClock().UnixMilliseconds()); }

engine::DateTime GameUtility::FromEpochSeconds(double seconds) {
  // Floor keeps the milliseconds positive before the epoch too: -0.25 splits into -1 s and 750 ms.
  const double whole = std::floor(seconds);
  int ms = static_cast<int>(std::floor((seconds - whole) * 1000.0));
  // For a tiny negative value the difference rounds to exactly 1, which would give 1000 ms.
  ms = ms > 999 ? 999 : ms;
  return engine::WallClock::FromEpochSeconds(static_cast<std::int64_t>(whole), ms);
}

bool GameUtility::IsSameDay(const engine::DateTime& a, const engine::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Without the fill text, month 1 day 11 and month 11 day 1 would both end in 111 and share a key.
std::string GameUtility::FormatDateKey(const engine::DateTime& date) {
  std::string key = std::to_string(date.year);
  key += (date.month <= 9 ? kFillText : "") + std::to_string(date.month);
  key += (date.day <= 9 ? kFillText : "") + std::to_string(date.day);
  return key;
}

// The distance is not limited to the gap: from 0 towards 1 by 3 ends at 3. Coinciding points have
// no direction, so a is returned instead of dividing by zero.
glm::vec3 GameUtility::MoveTowards(const glm::vec3& a, const glm::vec3& b, float distance) {
  const glm::vec3 d = b - a;
  const float length = glm::length(d);
  if (length <= 0.0f) {
    return a;
  }
  return a + d / length * distance;
}

glm::vec2 GameUtility::MoveTowards(const glm::vec2& a, const glm::vec2& b, float distance) {
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  if (length <= 0.0f) {
    return a;
  }
  return a + d / length * distance;
}

// The test is for cancelled, not done: a completed timer passes it, Cancel leaves it unchanged,
// and the action still runs.
void GameUtility::CancelTimerAndInvoke(const std::shared_ptr<GameTimer>& timer, const std::function<void()>& action) {
  if (timer == nullptr || timer->IsCancelled()) {
    return;
  }
  // Cancelled before the action runs, so an action that calls this again with the same running
  // timer returns at once.
  timer->Cancel();
  InvokeIfSet(action);
}

void GameUtility::CancelTimer(const std::shared_ptr<GameTimer>& timer) {
  if (timer != nullptr) {
    timer->Cancel();
  }
}

}  // namespace sniper::core
