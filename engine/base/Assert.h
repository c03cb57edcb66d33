#pragma once

#include <stdexcept>
#include <string>

// Programming errors (a broken precondition, pool misuse) go through this handler. By default it
// logs and aborts; tests install one that throws AssertionFailure so a misuse is a test failure.
namespace sniper::engine {

struct AssertionFailure : std::logic_error {
  using std::logic_error::logic_error;
};

using AssertHandler = void (*)(const char* expression, const char* message, const char* file, int line);

void SetAssertHandler(AssertHandler handler);
[[noreturn]] void AssertFailed(const char* expression, const char* message, const char* file, int line);
void ThrowingAssertHandler(const char* expression, const char* message, const char* file, int line);

}  // namespace sniper::engine

#define SNIPER_ASSERT(expr, message)                                             \
  do {                                                                           \
    if (!(expr)) {                                                               \
      ::sniper::engine::AssertFailed(#expr, (message), __FILE__, __LINE__);      \
    }                                                                            \
  } while (false)
