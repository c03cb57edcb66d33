/*
 * Checks the conversions between Unix time, local epoch time and calendar fields. A FixedWallClock
 * pins both the instant and the UTC offset, which makes the expected values constant, while the
 * last test asks the SystemWallClock for the offset of a time zone set through the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/time/WallClock.h"

namespace sniper::engine {
namespace {
// 2024-03-10 02:00:00 UTC.
constexpr std::int64_t kMarch10At2Utc = 1710036000;
}  // namespace

TEST(WallClock, LocalEpochIsUnixPlusTheOffset) {
  // The clock takes milliseconds and an offset in seconds. The extra 250 ms must vanish from the
  // whole-second getters and appear as 0.25 in the precise ones, a fraction a double holds
  // exactly.
  FixedWallClock clock(kMarch10At2Utc * 1000 + 250, 8 * 3600);
  EXPECT_EQ(clock.UnixSeconds(), kMarch10At2Utc);
  EXPECT_DOUBLE_EQ(clock.UnixSecondsPrecise(), static_cast<double>(kMarch10At2Utc) + 0.25);
  EXPECT_EQ(clock.LocalEpochSeconds(), kMarch10At2Utc + 8 * 3600);
  EXPECT_DOUBLE_EQ(clock.LocalEpochSecondsPrecise(), static_cast<double>(kMarch10At2Utc + 8 * 3600) + 0.25);
  const DateTime local = clock.LocalNow();
  EXPECT_EQ(local.hour, 10);
  EXPECT_EQ(local.millisecond, 250);
  const DateTime utc = clock.UtcNow();
  EXPECT_EQ(utc.day, 10);
  EXPECT_EQ(utc.hour, 2);
}

// No offset is applied in either direction. The last field of each expected row is the weekday
// counted from Sunday = 0, and -1 must borrow from the previous day to give 23:59:59 instead of a
// negative second.
TEST(WallClock, FromEpochSecondsTakesTheFieldsAsTheyAre) {
  struct Case {
    std::int64_t seconds;
    DateTime expected;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0, 4}},
      {kMarch10At2Utc, {2024, 3, 10, 2, 0, 0, 0, 0}},
      {951782400, {2000, 2, 29, 0, 0, 0, 0, 2}},  // a leap day
      {-1, {1969, 12, 31, 23, 59, 59, 0, 3}},
  };
  for (const Case& c : cases) {
    const DateTime d = WallClock::FromEpochSeconds(c.seconds);
    EXPECT_EQ(d.year, c.expected.year) << c.seconds;
    EXPECT_EQ(d.month, c.expected.month) << c.seconds;
    EXPECT_EQ(d.day, c.expected.day) << c.seconds;
    EXPECT_EQ(d.hour, c.expected.hour) << c.seconds;
    EXPECT_EQ(d.minute, c.expected.minute) << c.seconds;
    EXPECT_EQ(d.second, c.expected.second) << c.seconds;
    EXPECT_EQ(d.dayOfWeek, c.expected.dayOfWeek) << c.seconds;
    EXPECT_EQ(WallClock::ToEpochSeconds(d), c.seconds);
  }
}

// The hour is placed on the local date that contains the given instant, so the result may lie
// after that instant, as with offset 0, or before it.
TEST(WallClock, FiveInTheMorningLocalAsUtcMilliseconds) {
  struct Case {
    std::int32_t offsetSeconds;
    std::int64_t expectedUtcSeconds;
  };
  const Case cases[] = {
      {0, kMarch10At2Utc + 3 * 3600},              // 05:00 UTC on 03-10
      {8 * 3600, kMarch10At2Utc - 5 * 3600},       // local 10:00 on 03-10: 05:00 local is 21:00 UTC on 03-09
      {-5 * 3600, kMarch10At2Utc - 16 * 3600},     // local 21:00 on 03-09: 05:00 local is 10:00 UTC on 03-09
  };
  for (const Case& c : cases) {
    FixedWallClock clock(kMarch10At2Utc * 1000, c.offsetSeconds);
    EXPECT_EQ(clock.LocalDateAtHourUtcMs(kMarch10At2Utc, 5), c.expectedUtcSeconds * 1000) << c.offsetSeconds;
  }
}

TEST(WallClock, TheSystemClockHonoursTz) {
  const char* previous = std::getenv("TZ");
  // The text is copied because setenv may invalidate what getenv returned.
  const std::string saved = previous != nullptr ? previous : "";
  // POSIX counts zone offsets westward, so EST5 means five hours behind UTC, and it names no
  // daylight saving rule that could shift the result.
  setenv("TZ", "EST5", 1);
  tzset();
  SystemWallClock clock;
  EXPECT_EQ(clock.UtcOffsetSeconds(kMarch10At2Utc), -5 * 3600);
  EXPECT_GT(clock.UnixSeconds(), kMarch10At2Utc);
  // An unset TZ is not the same as an empty one, so it has to be removed again; the closing tzset
  // makes the C library pick up the restored state for later tests.
  if (previous != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace sniper::engine
