#pragma once

namespace sniper::engine::platform {

// Measured time for the windowed loop only (headless runs read no clock): seconds since the
// previous Lap, from a monotonic source.
class MonotonicClock {
 public:
  MonotonicClock();
  double Lap();
  // Blocks the thread for about this long (nothing for 0 or less).
  static void Sleep(double seconds);

 private:
  double m_Last;
};

}  // namespace sniper::engine::platform
