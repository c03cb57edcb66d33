/*
 * Sends a failed assertion to the installed handler, and logs and aborts when there is none or
 * when it returns.
 */
#include "engine/base/Assert.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace sniper::engine {
namespace {
AssertHandler g_Handler = nullptr;
}

void SetAssertHandler(AssertHandler handler) { g_Handler = handler; }

void AssertFailed(const char* expression, const char* message, const char* file, int line) {
  if (g_Handler != nullptr) {
    // A handler that throws leaves here and skips the abort; one that returns falls through to it,
    // which keeps the [[noreturn]] promise.
    g_Handler(expression, message, file, line);
  }
  log::Error("assertion failed: {} ({}) at {}:{}", expression, message, file, line);
  std::abort();
}

void ThrowingAssertHandler(const char* expression, const char* message, const char* file, int line) {
  throw AssertionFailure(fmt::format("{} ({}) at {}:{}", expression, message, file, line));
}

}  // namespace sniper::engine
