/*
 * Checks how BaseComponent turns one game speed into the time scale and the fixed physics step of
 * a shared Time object. Start captures the default step, and later speeds are applied to that
 * captured value, so Start has to run before a speed is set.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/base/BaseComponent.h"

namespace sniper::framework {

TEST(BaseComponent, GameSpeedScalesTimeAndThePhysicsStep) {
  engine::Time time;
  BaseComponent base(time);
  base.Start();
  const float defaultStep = time.GetFixedDeltaTime();
  struct Case {
    float speed;
    float timeScale;
    float step;
  };
  // The speeds run in sequence on one component. Going from 0 to 2 and back to 1 works only if
  // each step is computed from the captured default, since scaling the current step would leave it
  // stuck at 0. A speed of -1 is clamped to 0.
  const Case cases[] = {
      {0.25f, 0.25f, defaultStep * 0.25f},
      {1.0f, 1.0f, defaultStep},
      {-1.0f, 0.0f, 0.0f},
      {0.0f, 0.0f, 0.0f},
      {2.0f, 2.0f, defaultStep * 2.0f},
      {1.0f, 1.0f, defaultStep},
  };
  for (const Case& c : cases) {
    GameSpeedControl::SetGameFixPhysicsSpeed(base, c.speed);
    EXPECT_EQ(base.GetGameSpeed(), c.timeScale) << c.speed;
    EXPECT_EQ(time.GetTimeScale(), c.timeScale) << c.speed;
    // Exact: a speed of 1 restores the default step bit for bit.
    EXPECT_EQ(time.GetFixedDeltaTime(), c.step) << c.speed;
  }
  EXPECT_EQ(base.GetDefaultFixedDeltaTime(), defaultStep);
}

TEST(BaseComponent, TheDefaultStepIsCapturedOnceAtStart) {
  engine::Time time;
  time.SetFixedDeltaTime(0.01f);
  BaseComponent base(time);
  base.Start();
  // The second Start must not capture this 0.5: half speed then gives 0.01 * 0.5 = 0.005, not
  // 0.25.
  time.SetFixedDeltaTime(0.5f);
  base.Start();
  base.SetGameFixPhysicsSpeed(0.5f);
  EXPECT_EQ(time.GetFixedDeltaTime(), 0.005f);
  EXPECT_TRUE(base.IsGamePaused() == false);
  base.SetGameFixPhysicsSpeed(0.0f);
  EXPECT_TRUE(base.IsGamePaused());
}

TEST(BaseComponent, SpeedZeroStopsGameTimeButNotRealTime) {
  engine::Time time;
  BaseComponent base(time);
  base.Start();
  base.SetGameFixPhysicsSpeed(0.0f);
  // One frame is advanced at scale zero, so the scaled delta is 0 while the unscaled one still
  // moves.
  time.Advance(engine::Time::kFrameSeconds);
  EXPECT_EQ(time.DeltaTime(), 0.0f);
  EXPECT_GT(time.UnscaledDeltaTime(), 0.0f);
}

TEST(BaseComponent, Switches) {
  engine::Time time;
  BaseComponent base(time);
  EXPECT_FALSE(base.IsWithOutAds());
  EXPECT_FALSE(base.IsEditorResourceMode());
  base.SetIsWithOutAds(true);
  base.SetEditorResourceMode(true);
  base.SetEditorLanguage("ChineseSimplified");
  EXPECT_TRUE(base.IsWithOutAds());
  EXPECT_TRUE(base.IsEditorResourceMode());
  EXPECT_EQ(base.GetEditorLanguage(), "ChineseSimplified");
}

}  // namespace sniper::framework
