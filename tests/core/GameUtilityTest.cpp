/*
 * Checks the stateless text, date and vector helpers of GameUtility against tables of inputs and
 * exact results, then its timer and callback helpers, the log and the singleton base. Most tests
 * stand alone. The timestamp test is different because it swaps a clock shared by the static
 * functions and has to put the fallback back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "core/utility/SingletonBase.h"
#include "engine/time/Time.h"
#include "tests/support/LogCapture.h"

namespace sniper::core {

// Amounts round up, not to nearest: 1234.2 gives 1,235, and 12345 is 12.345 thousand, which gives
// 12.4K. Shortening starts at 10000, and a whole result such as 10K carries no decimal.
TEST(GameUtility, FormatLargeNumber) {
  struct Case {
    float amount;
    const char* expected;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {999.0f, "999"},
      {1234.2f, "1,235"},
      {9999.0f, "9,999"},
      {10000.0f, "10K"},
      {10100.0f, "10.1K"},  // in double this would be 10.2K
      {10300.0f, "10.3K"},  // and this 10.4K
      {12345.0f, "12.4K"},
      {1234567.0f, "1,234.6K"},
      {9999999.0f, "10,000.0K"},  // 9999.999 rounded up to one decimal
      {10000000.0f, "10,000K"},   // eight digits still count in thousands
      {123456789.0f, "123.5M"},
      {1e9f, "1,000M"},
      {1e12f, "1,000B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtility::FormatLargeNumber(c.amount), c.expected) << c.amount;
  }
}

TEST(GameUtility, FloatTextIsTheDefaultSevenDigitForm) {
  struct Case {
    float value;
    const char* expected;
  };
  // Seven significant digits are kept: 123456789 becomes 1.234568E+08. A seven-digit whole number
  // still prints plainly, while 10000000 has eight and switches to the exponent form.
  const Case cases[] = {{1235.0f, "1235"}, {0.5f, "0.5"}, {1234567.0f, "1234567"}, {10000000.0f, "1E+07"},
                        {123456789.0f, "1.234568E+08"}, {12.345f, "12.345"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtility::FloatText(c.value), c.expected);
  }
}

TEST(GameUtility, DigitSeparators) {
  struct Case {
    const char* digits;
    const char* expected;
  };
  // Groups are counted from the right, so the leading group may hold one to three digits, and an
  // empty string stays empty.
  const Case cases[] = {{"", ""},         {"7", "7"},           {"12", "12"},          {"999", "999"},
                        {"1234", "1,234"}, {"123456", "123,456"}, {"1234567", "1,234,567"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtility::InsertDigitSeparators(c.digits), c.expected) << c.digits;
  }
  EXPECT_EQ(GameUtility::FormatWithSeparators(1234.0f), "1,234");
  // The minus sign stays in front of the groups and is not counted as a digit.
  EXPECT_EQ(GameUtility::FormatWithSeparators(-1234.0f), "-1,234");
  // Past seven digits every digit is shown, not the exponent form.
  EXPECT_EQ(GameUtility::FormatWithSeparators(123456792.0f), "123,456,792");
}

TEST(GameUtility, ClockTexts) {
  struct Case {
    int seconds;
    const char* hms;
    const char* ms;
  };
  // The largest unit does not roll over: 90061 s is 25 hours, 1 minute and 1 second, or 1501
  // minutes and 1 second. Negative input shows as zero, and fields grow past two digits when
  // needed.
  const Case cases[] = {{0, "00:00:00", "00:00"},      {-5, "00:00:00", "00:00"},    {59, "00:00:59", "00:59"},
                        {3700, "01:01:40", "61:40"},   {90061, "25:01:01", "1501:01"}, {360000, "100:00:00", "6000:00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtility::FormatHoursMinutesSeconds(c.seconds), c.hms) << c.seconds;
    EXPECT_EQ(GameUtility::FormatMinutesSeconds(c.seconds), c.ms) << c.seconds;
  }
}

TEST(GameUtility, DatesAndDayKeys) {
  const engine::DateTime lateNight = GameUtility::FromEpochSeconds(1710115200.0 - 60.0);  // 2024-03-10 23:59
  const engine::DateTime midnight = GameUtility::FromEpochSeconds(1710115200.0);          // 2024-03-11 00:00
  const engine::DateTime morning = GameUtility::FromEpochSeconds(1710036000.5);           // 2024-03-10 02:00:00.5
  EXPECT_EQ(morning.millisecond, 500);
  EXPECT_EQ(lateNight.hour, 23);
  EXPECT_EQ(lateNight.minute, 59);
  // Days are compared by calendar date, not by distance: these two are 60 s apart yet differ,
  // while lateNight and morning are almost 22 hours apart and match.
  EXPECT_FALSE(GameUtility::IsSameDay(lateNight, midnight));
  EXPECT_TRUE(GameUtility::IsSameDay(lateNight, morning));
  EXPECT_EQ(GameUtility::FormatDateKey(morning), "20240310");
  // Month and day are padded with zeros, so the key has eight digits here too.
  EXPECT_EQ(GameUtility::FormatDateKey(GameUtility::FromEpochSeconds(0.0)), "19700101");
  engine::DateTime december{2023, 12, 25};
  EXPECT_EQ(GameUtility::FormatDateKey(december), "20231225");
}

TEST(GameUtility, TimestampsComeFromTheInjectedClock) {
  // The first argument is in milliseconds, the second an offset in seconds. The seconds timestamp
  // drops the 123 ms, while the local time keeps them and adds 3600 s.
  engine::FixedWallClock clock(1710036000123, 3600);
  GameUtility::SetWallClock(&clock);
  EXPECT_DOUBLE_EQ(GameUtility::GetTimestampSeconds(), 1710036000.0);
  EXPECT_DOUBLE_EQ(GameUtility::GetTimestampMilliseconds(), 1710036000123.0);
  EXPECT_DOUBLE_EQ(GameUtility::GetEpochSecondsLocalNow(), 1710039600.123);
  // The clock in use is shared by all callers, so null restores the fallback before the local
  // clock goes out of scope.
  GameUtility::SetWallClock(nullptr);
  EXPECT_DOUBLE_EQ(GameUtility::GetTimestampSeconds(), 1700000000.0);  // the fixed fallback
}

TEST(GameUtility, MoveTowards) {
  const glm::vec3 moved = GameUtility::MoveTowards(glm::vec3(1, 0, 0), glm::vec3(1, 0, 10), 2.5f);
  EXPECT_FLOAT_EQ(moved.z, 2.5f);
  EXPECT_FLOAT_EQ(moved.x, 1.0f);
  // Equal points have no direction, and normalizing a zero vector would give NaN; the result must
  // be the target itself.
  const glm::vec3 same = GameUtility::MoveTowards(glm::vec3(3, 3, 3), glm::vec3(3, 3, 3), 5.0f);
  EXPECT_EQ(same, glm::vec3(3, 3, 3));
  EXPECT_EQ(GameUtility::MoveTowards(glm::vec2(0, 0), glm::vec2(0, -4), 1.0f), glm::vec2(0, -1));
}

TEST(GameUtility, InvokeIfSet) {
  int calls = 0;
  std::function<void()> none;
  std::function<void()> one = [&] { ++calls; };
  std::function<void(int, int)> two = [&](int a, int b) { calls += a + b; };
  EXPECT_FALSE(GameUtility::InvokeIfSet(none));
  EXPECT_TRUE(GameUtility::InvokeIfSet(one));
  EXPECT_TRUE(GameUtility::InvokeIfSet(two, 2, 3));
  // 1 from the plain call plus 2 + 3 from the one with arguments; the empty function adds nothing.
  EXPECT_EQ(calls, 6);
}

TEST(GameUtility, CancelTimerAndInvoke) {
  engine::Time time;
  GameTimerComponent timers(time);
  int actions = 0;
  auto action = [&] { ++actions; };

  // The action runs for a timer that completed or is still running, but not for one cancelled
  // earlier or for null. Only the running one gets cancelled on the way.
  GameTimerPtr completed = timers.AddTimer(0.0f);
  time.Advance(0.125);
  timers.UpdateTimers();
  GameUtility::CancelTimerAndInvoke(completed, action);
  EXPECT_EQ(actions, 1);  // completed on its own: still invoked
  EXPECT_TRUE(completed->IsCompleted());
  EXPECT_FALSE(completed->IsCancelled());

  GameTimerPtr running = timers.AddTimer(5.0f);
  GameUtility::CancelTimerAndInvoke(running, action);
  EXPECT_EQ(actions, 2);
  EXPECT_TRUE(running->IsCancelled());
  GameUtility::CancelTimerAndInvoke(running, action);  // cancelled before
  GameUtility::CancelTimerAndInvoke(nullptr, action);
  EXPECT_EQ(actions, 2);

  GameTimerPtr plain = timers.AddTimer(5.0f);
  GameUtility::CancelTimer(plain);
  GameUtility::CancelTimer(nullptr);
  EXPECT_TRUE(plain->IsCancelled());
}

TEST(GameLog, ErrorReachesTheLogAndInfoWritesNothing) {
  // Created before the first log call, so that an Info line would be caught if one were written.
  test::LogCapture capture;
  GameLog::Info("quiet");
  GameLog::Info("quiet {}", 2);
  EXPECT_TRUE(capture.Lines().empty());
  GameLog::Error("no row {} in {}", 7, "Level");
  GameLog::Error("plain");
  EXPECT_EQ(capture.ErrorCount(), 2);
  EXPECT_TRUE(capture.Contains("no row 7 in Level"));
}

namespace {
class Service : public SingletonBase<Service> {
 public:
  int calls = 0;

 private:
  // The constructor is private, so the base needs friendship to create the one instance.
  friend class SingletonBase<Service>;
  Service() = default;
};
}  // namespace

TEST(SingletonBase, GetInstanceAlwaysReturnsTheSameObject) {
  Service& a = Service::GetInstance();
  a.calls = 3;
  EXPECT_EQ(&Service::GetInstance(), &a);
  EXPECT_EQ(Service::GetInstance().calls, 3);
}

}  // namespace sniper::core
