/*
 * Checks that captured log lines are counted by level, that the threshold drops lower ones, that
 * level names parse, and that a failed assertion throws here.
 */
#include <gtest/gtest.h>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine {

TEST(Log, CaptureCountsLinesByLevelAndHonoursTheThreshold) {
  test::LogCapture capture;
  log::Error("table {} failed", "Level");
  log::Warn("careful");
  // The threshold applies to later lines only: the first warning stays counted and the second
  // never arrives.
  log::SetLevel(log::Level::Error);
  log::Warn("dropped");
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_EQ(capture.Count(log::Level::Warn), 1);
  EXPECT_TRUE(capture.Contains("table Level failed"));
}

TEST(Log, ParsesLevelNames) {
  log::Level level = log::Level::Info;
  EXPECT_TRUE(log::ParseLevel("error", level));
  EXPECT_EQ(level, log::Level::Error);
  EXPECT_FALSE(log::ParseLevel("loud", level));
}

TEST(Assert, TestsTurnAssertionsIntoExceptions) {
  EXPECT_THROW(SNIPER_ASSERT(1 + 1 == 3, "arithmetic"), AssertionFailure);
}

}  // namespace sniper::engine
