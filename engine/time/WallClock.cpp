/*
 * Derives calendar fields, local time and day boundaries from two virtual readings: UTC
 * milliseconds and the zone offset at a moment. Local time is made by adding the offset to the
 * epoch seconds and reading the sum as if it were UTC, so the calendar arithmetic knows nothing of
 * zones. Divisions of epoch values round down, which keeps moments before 1970 on the right day.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace sniper::engine {
namespace {

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last,
  // where it shifts no other month.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months run from March = 0, and (153 * month + 2) / 5 gives the days before each: 31 for April,
  // 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 gives day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the era's last day, 146096, this gives
  // 145999 / 365 = 399, not a 401st year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(y + (m <= 2 ? 1 : 0));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

// Plain division truncates toward zero. One millisecond before the epoch must fall in second -1
// with 999 ms left over, not in second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

std::int64_t WallClock::UnixSeconds() const { return FloorDiv(UnixMilliseconds(), 1000); }
double WallClock::UnixSecondsPrecise() const { return static_cast<double>(UnixMilliseconds()) / 1000.0; }

std::int64_t WallClock::LocalEpochSeconds() const {
  const std::int64_t s = UnixSeconds();
  return s + UtcOffsetSeconds(s);
}

double WallClock::LocalEpochSecondsPrecise() const {
  return UnixSecondsPrecise() + UtcOffsetSeconds(UnixSeconds());
}

DateTime WallClock::UtcNow() const {
  const std::int64_t ms = UnixMilliseconds();
  return FromEpochSeconds(FloorDiv(ms, 1000), static_cast<int>(ms - FloorDiv(ms, 1000) * 1000));
}

DateTime WallClock::LocalNow() const {
  const std::int64_t ms = UnixMilliseconds();
  const std::int64_t s = FloorDiv(ms, 1000);
  return FromEpochSeconds(s + UtcOffsetSeconds(s), static_cast<int>(ms - s * 1000));
}

DateTime WallClock::FromEpochSeconds(std::int64_t epochSeconds, int millisecond) {
  DateTime dt;
  const std::int64_t days = FloorDiv(epochSeconds, 86400);
  const std::int64_t secs = epochSeconds - days * 86400;
  CivilFromDays(days, dt.year, dt.month, dt.day);
  dt.hour = static_cast<int>(secs / 3600);
  dt.minute = static_cast<int>((secs % 3600) / 60);
  dt.second = static_cast<int>(secs % 60);
  dt.millisecond = millisecond;
  // The inner + 7 keeps the remainder positive for days before 1970: day -1 gives (-1 + 7 + 4) % 7
  // = 3, a Wednesday.
  dt.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
  return dt;
}

std::int64_t WallClock::ToEpochSeconds(const DateTime& dt) {
  return DaysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day)) * 86400 +
         dt.hour * 3600 + dt.minute * 60 + dt.second;
}

std::int64_t WallClock::LocalDateAtHourUtcMs(std::int64_t unixSeconds, int hour) const {
  const std::int32_t offset = UtcOffsetSeconds(unixSeconds);
  DateTime local = FromEpochSeconds(unixSeconds + offset);
  local.hour = hour;
  local.minute = 0;
  local.second = 0;
  const std::int64_t localSeconds = ToEpochSeconds(local);
  // The offset is looked up again near the target hour, because a daylight saving change may lie
  // between it and the given moment. If the offset is 3600 at that moment but 7200 at the hour,
  // 7200 is subtracted.
  return (localSeconds - UtcOffsetSeconds(localSeconds - offset)) * 1000;
}

std::int64_t SystemWallClock::UnixMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemWallClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff already includes daylight saving time for that moment.
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace sniper::engine
