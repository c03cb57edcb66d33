/*
 * Covers the playback of particle systems: starting, pausing, stopping, emitting, seeding and how
 * a particle changes over its life. The fixture holds a parent effect with a child system, so that
 * calls which reach the children can be told apart from those which do not. Tests advance time by
 * simulating fixed steps directly, except one that goes through the updater and the scheduler to
 * compare scaled and unscaled time. Tests that change the settings of a running system usually
 * stop and clear it first, so that playback begins again under the new values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/FrameScheduler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace sniper::engine {
namespace {

constexpr float kStep = 1.0f / 64.0f;

struct ParticleFixture : ::testing::Test {
  Scene scene{"Effects"};
  GameObject& effect = scene.CreateObject("Explosion");
  ParticleSystem& system = effect.AddComponent<ParticleSystem>();
  GameObject& sparksObject = scene.CreateObject("Sparks", &effect.GetTransform());
  ParticleSystem& sparks = sparksObject.AddComponent<ParticleSystem>();

  // Steps until the summed time reaches the target, so a length that is not a multiple of 1/64
  // rounds up: 0.3 seconds takes 20 steps, or 0.3125.
  void Run(ParticleSystem& target, float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) {
      target.Simulate(kStep);
    }
  }
};

TEST_F(ParticleFixture, PlaysWhenItsObjectIsActivated) {
  EXPECT_TRUE(system.IsPlaying());
  // Deactivating the parent object also stops the system on its child, and the living particles
  // are dropped at once.
  effect.SetActive(false);
  EXPECT_TRUE(system.IsStopped());
  EXPECT_TRUE(sparks.IsStopped());
  EXPECT_EQ(system.GetParticleCount(), 0);
  effect.SetActive(true);
  EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleFixture, PauseKeepsThePlaybackTimeAndPlayResumesFromIt) {
  // This is 26 steps of 1/64, so the playback time can be compared without drift.
  Run(system, 0.40625f);
  const float pausedAt = system.GetTime();
  EXPECT_FLOAT_EQ(pausedAt, 0.40625f);
  const int particles = system.GetParticleCount();
  system.Pause();
  EXPECT_TRUE(system.IsPaused());
  EXPECT_TRUE(sparks.IsPaused());
  // Simulating a paused system has to leave both its clock and its particles alone.
  Run(system, 1.0f);
  EXPECT_FLOAT_EQ(system.GetTime(), pausedAt);
  EXPECT_EQ(system.GetParticleCount(), particles);
  system.Play();
  system.SetTime(pausedAt);
  EXPECT_TRUE(system.IsPlaying());
  Run(system, 0.25f);
  EXPECT_FLOAT_EQ(system.GetTime(), pausedAt + 0.25f);
}

TEST_F(ParticleFixture, StopWithChildrenStopsTheWholeEffectAndWithoutOnlyItself) {
  system.Stop(false);
  EXPECT_TRUE(system.IsStopped());
  EXPECT_TRUE(sparks.IsPlaying());
  system.Play();
  Run(system, 0.5f);
  system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(system.IsStopped());
  EXPECT_TRUE(sparks.IsStopped());
  EXPECT_FLOAT_EQ(system.GetTime(), 0.0f);
  EXPECT_EQ(system.GetParticleCount(), 0);
}

TEST_F(ParticleFixture, StopEmittingLetsLivingParticlesFinish) {
  // Equal minimum and maximum take the chance out of the lifetime, so the moments below are
  // predictable.
  system.GetMain().startLifetimeMin = system.GetMain().startLifetimeMax = 0.5f;
  Run(system, 0.25f);
  ASSERT_GT(system.GetParticleCount(), 0);
  system.Stop(false);
  const std::int64_t emitted = system.GetEmittedCount();
  // The newest particles are now about half way through their 0.5 second life. The further half
  // second below outlasts them all.
  Run(system, 0.25f);
  EXPECT_EQ(system.GetEmittedCount(), emitted);
  EXPECT_TRUE(system.IsAlive());
  Run(system, 0.5f);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleFixture, EmitsAtItsRateAndItsBurstsOncePerLoop) {
  system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  system.GetMain().durationSeconds = 1.0f;
  system.GetEmission().rateOverTime = 8.0f;
  system.GetEmission().bursts = {{0.5f, 20}};
  system.Play(false);
  Run(system, 1.0f);
  // One loop gives 8 from the rate and 20 from the burst. The second loop doubles the total, so
  // the burst fires again after the wrap.
  EXPECT_EQ(system.GetEmittedCount(), 28);
  Run(system, 1.0f);
  EXPECT_EQ(system.GetEmittedCount(), 56);
}

TEST_F(ParticleFixture, ANonLoopingSystemStopsOnceItsParticlesHaveDied) {
  system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  system.GetMain().loop = false;
  system.GetMain().durationSeconds = 0.5f;
  system.GetMain().startLifetimeMin = system.GetMain().startLifetimeMax = 0.25f;
  system.Play(false);
  Run(system, 0.5f);
  // The duration is over, but particles emitted near its end live another 0.25 seconds and keep
  // the system playing. By 1.0 seconds the last of them is gone.
  EXPECT_TRUE(system.IsPlaying());
  Run(system, 0.5f);
  EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleFixture, SameSeedSimulatesTheSameParticles) {
  Run(system, 0.5f);
  GameObject& twinObject = scene.CreateObject("Twin");
  ParticleSystem& twin = twinObject.AddComponent<ParticleSystem>();
  Run(twin, 0.5f);
  ASSERT_EQ(twin.GetParticleCount(), system.GetParticleCount());
  // Positions are compared exactly: with the same seed and the same steps there is no rounding to
  // allow for.
  for (int i = 0; i < twin.GetParticleCount(); ++i) {
    EXPECT_EQ(twin.Particles()[static_cast<std::size_t>(i)].position, system.Particles()[static_cast<std::size_t>(i)].position);
  }
  // Clearing and playing again must also restart the random sequence, or the replay would drift
  // from the twin.
  system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  system.Play(false);
  Run(system, 0.5f);
  EXPECT_EQ(twin.Particles().front().velocity, system.Particles().front().velocity) << "a replay repeats itself";
}

TEST_F(ParticleFixture, SetTimeClampsToTheDuration) {
  system.SetTime(99.0f);
  EXPECT_FLOAT_EQ(system.GetTime(), system.GetDuration());
  system.SetTime(-1.0f);
  EXPECT_FLOAT_EQ(system.GetTime(), 0.0f);
}

TEST_F(ParticleFixture, UnscaledSystemsRunAtGameSpeedZeroAndScaledOnesWait) {
  Time time;
  FrameScheduler scheduler(time);
  ParticleSystemUpdater updater(scene);
  updater.Attach(scheduler);
  // The second argument keeps the change from the child, which therefore stays on scaled time and
  // serves as the control.
  system.SetUseUnscaledTime(true, false);
  time.SetTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) {
    scheduler.Step();
  }
  // The 30 frames add up to half a second of unscaled time, 1/60 each.
  EXPECT_NEAR(system.GetTime(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(sparks.GetTime(), 0.0f);
  system.SetUseUnscaledTime(false, true);
  EXPECT_FALSE(sparks.GetMain().useUnscaledTime);
}

// A dust puff: each particle grows, slows and fades out over its life instead of vanishing.
TEST_F(ParticleFixture, AParticleGrowsSlowsAndFadesOutOverItsLife) {
  ParticleMainSettings& main = system.GetMain();
  main.loop = false;
  main.durationSeconds = 0.1f;
  main.startLifetimeMin = main.startLifetimeMax = 1.0f;
  main.startSpeedMin = main.startSpeedMax = 2.0f;
  main.startSizeMin = main.startSizeMax = 0.5f;
  main.startColor = glm::vec4(0.4f, 0.3f, 0.2f, 0.8f);
  main.endSizeScale = 3.0f;
  main.drag = 2.0f;
  main.fadeOutShare = 0.5f;
  // With no steady rate and a single burst of one at time 0, exactly one particle exists to
  // follow.
  system.GetEmission() = ParticleEmissionSettings{true, 0.0f, {ParticleBurst{0.0f, 1}}};
  system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  system.Play(false);
  // This first step emits the particle at age 0, so the quarter second that follows is its exact
  // age.
  system.Simulate(kStep);
  ASSERT_EQ(system.GetParticleCount(), 1);
  Run(system, 0.25f);
  const Particle quarter = system.Particles().front();
  EXPECT_NEAR(quarter.ageSeconds, 0.25f, 1e-4f);
  // Size grows evenly to 3 times the start over the whole life, so a quarter of the way in the
  // factor is 1 + 2 * 0.25 = 1.5.
  EXPECT_NEAR(quarter.size, 0.5f * 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(quarter.color.a, 0.8f) << "full alpha before the fade";
  // Drag decays speed exponentially: 2 * exp(-0.5) is about 1.21.
  EXPECT_NEAR(glm::length(quarter.velocity), 2.0f * std::exp(-2.0f * 0.25f), 1e-3f);
  Run(system, 0.5f);
  const Particle threeQuarters = system.Particles().front();
  EXPECT_NEAR(threeQuarters.size, 0.5f * 2.5f, 1e-3f);
  // The fade fills the last half of life. At 0.75 half of it remains, so alpha is 0.8 * 0.5, while
  // the colour itself is untouched.
  EXPECT_NEAR(threeQuarters.color.a, 0.4f, 1e-3f) << "half way through the fade";
  EXPECT_FLOAT_EQ(threeQuarters.color.r, 0.4f);
  // Rounding up to 20 steps takes the age to 1.0625, past the 1 second lifetime.
  Run(system, 0.3f);
  EXPECT_EQ(system.GetParticleCount(), 0);
}

}  // namespace
}  // namespace sniper::engine
