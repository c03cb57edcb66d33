/*
 * Times real seconds on steady_clock, which never runs backwards; each lap counts from the
 * previous one, or from construction for the first.
 */
#include "engine/platform/MonotonicClock.h"

#include <chrono>
#include <thread>

namespace sniper::engine::platform {
namespace {
double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

MonotonicClock::MonotonicClock() : m_Last(NowSeconds()) {}

double MonotonicClock::Lap() {
  const double now = NowSeconds();
  const double elapsed = now - m_Last;
  // Reusing now leaves no gap between laps.
  m_Last = now;
  return elapsed;
}

void MonotonicClock::Sleep(double seconds) {
  if (seconds > 0.0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
}

}  // namespace sniper::engine::platform
