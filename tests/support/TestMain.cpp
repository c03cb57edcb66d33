#include <gtest/gtest.h>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"

// Every test executable starts here: asserts throw, and the console log stays quiet unless
// a test captures it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  sniper::engine::SetAssertHandler(&sniper::engine::ThrowingAssertHandler);
  sniper::engine::log::SetLevel(sniper::engine::log::Level::Warn);
  return RUN_ALL_TESTS();
}
