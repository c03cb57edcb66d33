/*
 * Plays a muzzle flash by hand-fed frames and checks when its object is visible. Play starts a
 * countdown, and OnFrameStep shows the object, runs the time down on the chosen clock and hides it
 * at the end.
 */
#include <gtest/gtest.h>

#include "engine/loop/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "targets/effects/TargetMuzzleFlashSet.h"

namespace sniper::targets {
namespace {

struct FlashRig {
  engine::Scene scene{"flash"};
  engine::GameObject& gun = scene.CreateObject("Gun");
  engine::GameObject& flash = scene.CreateObject("Flash", &gun.GetTransform());
  // Initialised through AddSet, which uses gun and flash, so it has to stay declared after both.
  TargetMuzzleFlashSet& set = AddSet();

  TargetMuzzleFlashSet& AddSet() {
    auto& added = gun.AddComponent<TargetMuzzleFlashSet>();
    added.m_FlashObject = flash.GetHandle();
    flash.SetActive(false);  // as the soldier rig builds it
    return added;
  }
  // Takes the two clocks separately, so a test can stop game time while real time goes on.
  void Frame(float gameSeconds, float realSeconds) {
    engine::FrameContext frame;
    frame.gameDeltaSeconds = gameSeconds;
    frame.realDeltaSeconds = realSeconds;
    set.OnFrameStep(frame);
  }
};

TEST(TargetMuzzleFlashSetTest, APlayWhileShowingDoesNotRestartTheFlash) {
  FlashRig rig;
  rig.set.Play();
  rig.Frame(0.1f, 0.1f);
  EXPECT_TRUE(rig.flash.IsActiveSelf());
  rig.Frame(0.2f, 0.2f);
  rig.set.Play();
  rig.Frame(0.05f, 0.05f);
  EXPECT_TRUE(rig.flash.IsActiveSelf());
  rig.Frame(0.06f, 0.06f);
  EXPECT_FALSE(rig.flash.IsActiveSelf()) << "0.41 s after the first play";
  rig.set.Play();
  EXPECT_FLOAT_EQ(rig.set.GetRemainingSeconds(), TargetMuzzleFlashSet::kDefaultFlashSeconds);
}

// Half a second of real time with no game time ends the flash only when the unscaled clock is
// chosen.
TEST(TargetMuzzleFlashSetTest, TheClockFollowsTheUnscaledSetting) {
  for (const bool unscaled : {false, true}) {
    SCOPED_TRACE(unscaled);
    FlashRig rig;
    rig.set.m_UseUnscaledTime = unscaled;
    rig.set.Play();
    rig.Frame(0.0f, 0.5f);  // the game clock stands still
    EXPECT_EQ(rig.flash.IsActiveSelf(), !unscaled);
  }
}

TEST(TargetMuzzleFlashSetTest, AnInactiveObjectIgnoresPlayAndEnablingHidesALeftFlash) {
  FlashRig rig;
  rig.gun.SetActive(false);
  rig.set.Play();
  EXPECT_LE(rig.set.GetRemainingSeconds(), 0.0f);

  rig.gun.SetActive(true);
  rig.set.Play();
  rig.Frame(0.1f, 0.1f);
  ASSERT_TRUE(rig.flash.IsActiveSelf());
  // Switching the component off and on in the middle of a flash has to leave the object hidden and
  // the countdown at zero.
  rig.set.SetEnabled(false);
  rig.set.SetEnabled(true);
  EXPECT_FALSE(rig.flash.IsActiveSelf());
  EXPECT_EQ(rig.set.GetRemainingSeconds(), 0.0f);
}

TEST(TargetMuzzleFlashSetTest, WithoutAFlashObjectNothingHappens) {
  FlashRig rig;
  rig.set.m_FlashObject = engine::ObjectHandle();
  rig.set.Play();
  rig.Frame(0.1f, 0.1f);
  EXPECT_EQ(rig.set.GetRemainingSeconds(), 0.0f);
}

TEST(TargetMuzzleFlashSetTest, ACopiedRigShowsItsOwnFlash) {
  FlashRig rig;
  engine::GameObject& copy = rig.scene.Instantiate(rig.gun);
  auto* set = copy.GetComponent<TargetMuzzleFlashSet>();
  ASSERT_NE(set, nullptr);
  engine::Transform* copiedFlash = copy.GetTransform().Find("Flash");
  ASSERT_NE(copiedFlash, nullptr);
  // The copy's handle has to point at its own child. If it still named the original flash, playing
  // the copy would light up the other gun.
  EXPECT_EQ(set->m_FlashObject.Get(), &copiedFlash->GetGameObject());
  set->Play();
  engine::FrameContext frame;
  frame.gameDeltaSeconds = 0.1f;
  set->OnFrameStep(frame);
  EXPECT_TRUE(copiedFlash->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(rig.flash.IsActiveSelf());
}

}  // namespace
}  // namespace sniper::targets
