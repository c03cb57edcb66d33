/*
 * Drives the haptics gate with a fake clock, switch and player to pin down when a pulse may play.
 * A pulse passes when vibration is on and enough game time has gone by since the last one that
 * passed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/HapticsGate.h"

namespace sniper::ads {
namespace {

TEST(HapticsGate, CooldownAndVibrationSwitch) {
  struct Case {
    const char* name;
    bool vibrationOn;
    std::vector<double> requestTimes;
    int played;
  };
  // In the third case the refusal at 1.03 leaves the stamp at 1.0, so 1.06 is 0.06 s later and
  // plays. Had the refusal moved the stamp, the gap would be 0.03 s and the count 1.
  const Case cases[] = {
      {"0.03 s apart: only the first", true, {1.0, 1.03}, 1},
      {"0.05 s apart: both", true, {1.0, 1.05}, 2},
      {"a refused pulse does not move the stamp", true, {1.0, 1.03, 1.06}, 2},
      {"before 0.05 s of game time", true, {0.01}, 0},
      {"paused: the time stands still", true, {2.0, 2.0, 2.0}, 1},
      {"switched off", false, {1.0, 2.0}, 0},
  };
  for (const Case& c : cases) {
    double now = 0.0;
    std::vector<HapticPreset> played;
    HapticsGate gate({.vibrationOn = [&] { return c.vibrationOn; },
                      .gameSeconds = [&] { return now; },
                      .play = [&](HapticPreset p) { played.push_back(p); }});
    for (const double t : c.requestTimes) {
      now = t;
      gate.PlayMedium();
    }
    EXPECT_EQ(gate.GetPlayedCount(), c.played) << c.name;
    EXPECT_EQ(static_cast<int>(played.size()), c.played) << c.name;
  }
}

TEST(HapticsGate, SwitchedOffLeavesTheStampSoTheNextPulsePasses) {
  bool on = false;
  double now = 1.0;
  // The play callback can be null because the test asks for permission and plays nothing.
  HapticsGate gate({.vibrationOn = [&] { return on; }, .gameSeconds = [&] { return now; }, .play = nullptr});
  EXPECT_FALSE(gate.IsAllowed(HapticsGate::kMediumKind));
  on = true;
  // The time has not moved since the refusal, so this passes because the switched-off request left
  // no stamp.
  EXPECT_TRUE(gate.IsAllowed(HapticsGate::kMediumKind));
  EXPECT_TRUE(gate.IsAllowed(0)) << "kinds keep their own stamps";
  EXPECT_FALSE(gate.IsAllowed(3));
  EXPECT_EQ(PulseMilliseconds(HapticPreset::Medium), 40);
  // A value outside the enum gives no pulse.
  EXPECT_EQ(PulseMilliseconds(static_cast<HapticPreset>(9)), 0);
}

}  // namespace
}  // namespace sniper::ads
