#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timer/GameTimerComponent.h"
#include "engine/native/INativeRuntime.h"
#include "engine/time/Time.h"
#include "guns/TimedNativeSwitch.h"

namespace sniper::guns {
namespace {

// Keeps the torch calls in order: true for on, false for off.
class TorchRecorder final : public engine::native::INativeRuntime {
 public:
  engine::native::NativeValue CallStatic(std::string_view className, std::string_view method,
                                         engine::native::NativeArgs args) override {
    if (className == TimedNativeSwitch::kClassName && method == TimedNativeSwitch::kMethodName && args.size() == 1 &&
        std::holds_alternative<bool>(args[0])) {
      calls.push_back(std::get<bool>(args[0]));
    } else {
      calls.push_back(std::nullopt);
    }
    return {};
  }
  std::string OperatingSystem() const override { return "test"; }
  std::vector<std::optional<bool>> calls;
};

class TimedNativeSwitchTest : public ::testing::Test {
 protected:
  // Binary-exact frames, so the 0.3 s boundary lands on a frame.
  static constexpr double kFrame = 1.0 / 64.0;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      m_Time.Advance(kFrame);
      m_Timers.UpdateTimers();
    }
  }
  // Frames until the torch goes off, at most limit.
  int FramesUntilOff(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (!m_Switch.IsOn()) {
        return i;
      }
    }
    return -1;
  }

  engine::Time m_Time;
  core::GameTimerComponent m_Timers{m_Time};
  TorchRecorder m_Phone;
  TimedNativeSwitch m_Switch{m_Timers, m_Phone};
};

TEST_F(TimedNativeSwitchTest, ShotsInARowLightItOnceUntilThePeriodAfterTheLast) {
  // Five shots 0.125 s apart: one on call, then off 0.3 s after the last shot, once.
  m_Switch.Start();
  for (int shot = 0; shot < 5; ++shot) {
    m_Switch.SwitchOnFor(0.3f);
    Frames(8);
  }
  EXPECT_TRUE(m_Switch.IsOn());
  EXPECT_EQ(m_Phone.calls, (std::vector<std::optional<bool>>{true}));
  // 8 frames have passed since the last shot; 0.3 s is 19.2 frames: off in the frame past it.
  EXPECT_EQ(FramesUntilOff(40), 12);
  EXPECT_EQ(m_Phone.calls, (std::vector<std::optional<bool>>{true, false}));
  EXPECT_FALSE(m_Switch.HasPendingTimer());
  Frames(60);
  EXPECT_EQ(m_Phone.calls.size(), 2u) << "no further call once off";
}

TEST_F(TimedNativeSwitchTest, StoppingTurnsItOffAtOnceAndOnlyWhenOn) {
  m_Switch.Stop();
  EXPECT_TRUE(m_Phone.calls.empty()) << "off already: no call";

  m_Switch.SwitchOnFor(0.3f);
  Frames(3);
  m_Switch.Stop();
  EXPECT_FALSE(m_Switch.IsOn());
  EXPECT_FALSE(m_Switch.HasPendingTimer()) << "the timer is cancelled";
  EXPECT_EQ(m_Phone.calls, (std::vector<std::optional<bool>>{true, false}));
  Frames(60);
  m_Switch.Stop();
  EXPECT_EQ(m_Phone.calls.size(), 2u) << "the cancelled timer never fires, a second stop calls nothing";
}

TEST_F(TimedNativeSwitchTest, ASwitchGoneBeforeItsTimerLeavesNothingBehind) {
  {
    TimedNativeSwitch shortLived(m_Timers, m_Phone);
    shortLived.SwitchOnFor(0.3f);
  }
  Frames(60);
  EXPECT_EQ(m_Phone.calls, (std::vector<std::optional<bool>>{true}));
}

}  // namespace
}  // namespace sniper::guns
