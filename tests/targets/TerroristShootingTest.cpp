/*
 * Checks how an alerted soldier fires: the rhythm and aim of its bursts, the notice raised when
 * bullets arrive, what becomes of shots still due when play stops, and the muzzle flash. Each test
 * brings a soldier into the shoot state through Shooter, runs the clock and then reads the
 * recorded shots, sounds and notices. Random values are checked as ranges or sets, not as exact
 * draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/loop/FrameScheduler.h"
#include "engine/physics/Collider.h"
#include "targets/effects/TargetMuzzleFlashSet.h"
#include "tests/targets/TerroristFixture.h"

namespace sniper::targets::test {
namespace {

using core::SoundId;
using core::TargetKind;
using data::TargetStance;

class TerroristShootingTest : public TerroristFixture {
 protected:
  // A crouching soldier that is alerted at once and so enters the shoot state; returns the time.
  double Shooter(TerroristTargetEntity*& soldier) {
    // The soldier is shown first, then the level is opened, then the alert raised; a single frame
    // has to be enough for it to react. The returned time is the clock after that frame.
    soldier = Soldier(Show(TargetKind::Target1, TargetStance::Crouch));
    EnterShooting();
    Alert();
    Frame();
    EXPECT_TRUE(In<TerroristShootState>(soldier));
    return clock;
  }
  // The bursts so far: shots grouped by gaps longer than half a second.
  std::vector<std::vector<EnemyShot>> Bursts() const {
    std::vector<std::vector<EnemyShot>> bursts;
    for (const EnemyShot& shot : shots) {
      // Half a second lies well between the 0.11 seconds within a burst and the 3 or more between
      // bursts. Shots at 2.0, 2.11, 2.22 and 6.0 give one group of three and one of one.
      if (bursts.empty() || shot.atSeconds - bursts.back().back().atSeconds > 0.5) {
        bursts.emplace_back();
      }
      bursts.back().push_back(shot);
    }
    return bursts;
  }
};

TEST_F(TerroristShootingTest, BurstsComeAfterTheTurnAndAnAimingDelayThenEveryThreeToFiveSeconds) {
  TerroristTargetEntity* soldier = nullptr;
  const double entered = Shooter(soldier);
  ASSERT_NE(soldier, nullptr);
  const bool right = StateOf<TerroristShootState>(soldier)->IsRightSide();
  // Even the slowest rhythm allowed below starts five bursts in this time: 4.05 + 4 × 5.11 is
  // about 24.5 seconds.
  Run(30.0f);
  const auto bursts = Bursts();
  ASSERT_GE(bursts.size(), 5u);
  const double first = bursts[0][0].atSeconds - entered;
  EXPECT_GE(first, 1.0);
  // The three extra frames, about 0.047 seconds, allow for events being seen only at whole frames.
  EXPECT_LE(first, 4.0 + 3.0 * kFrame);
  for (std::size_t b = 1; b < bursts.size(); ++b) {
    const double gap = bursts[b][0].atSeconds - bursts[b - 1][0].atSeconds;
    EXPECT_GE(gap, 3.0) << b;
    EXPECT_LE(gap, 5.0 + 0.06 + 3.0 * kFrame) << b;
  }
  const glm::vec3 viewAt = kViewPosition;
  for (const auto& burst : bursts) {
    ASSERT_EQ(burst.size(), 3u);
    std::vector<float> besides;
    for (std::size_t i = 0; i < burst.size(); ++i) {
      const EnemyShot& shot = burst[i];
      // 0.11 seconds falls between 7 frames (0.109) and 8 (0.125), and both lie within the
      // tolerance of 0.023.
      EXPECT_NEAR(shot.atSeconds - burst[0].atSeconds, 0.11 * static_cast<double>(i), 1.5 * kFrame);
      EXPECT_FLOAT_EQ(shot.speed, 500.0f);
      EXPECT_FLOAT_EQ(shot.lifetime, 2.0f);
      // The aim is half a metre below the view: 1.6 - 0.5 = 1.1.
      EXPECT_NEAR(shot.target.y, viewAt.y - 0.5f, 1e-4f);
      EXPECT_NEAR(shot.target.z, viewAt.z, 1e-4f);
      const float beside = shot.target.x - viewAt.x;
      EXPECT_EQ(beside > 0.0f, right) << "every shot lands on the side drawn at entry";
      // Rounded to one decimal so that the exact comparison below holds: 1.2999 becomes 1.3.
      besides.push_back(std::round(std::fabs(beside) * 10.0f) / 10.0f);
    }
    // Sorted because the three distances may come in any order within a burst; each has to occur
    // once.
    std::sort(besides.begin(), besides.end());
    EXPECT_EQ(besides, (std::vector<float>{1.3f, 1.5f, 2.0f}));
  }
  EXPECT_EQ(CountSound(SoundId::enemy_Shoot), static_cast<int>(shots.size()));
  EXPECT_TRUE(soldier->GetGameObject()->GetTransform().Forward().z < -0.9f) << "turned to the view";
}

TEST_F(TerroristShootingTest, OnlyTheThirdShotOfABurstCanRaiseTheEnemyFireNoticeAndAtMostOnce) {
  TerroristTargetEntity* soldier = nullptr;
  Shooter(soldier);
  // Ten bursts fit even at the slowest rhythm: 4.05 + 9 × 5.11 is about 50 seconds.
  Run(60.0f);
  // A copy, so shots fired during the frames below do not change the list being walked.
  const auto bursts = Bursts();
  ASSERT_GE(bursts.size(), 10u);
  int raisingBursts = 0;
  for (const auto& burst : bursts) {
    ASSERT_EQ(burst.size(), 3u);
    const int before = enemyFire;
    burst[0].arrival();
    burst[1].arrival();
    // Gives the bus an update, so a notice that was queued would be counted before the check.
    Frame();
    EXPECT_EQ(enemyFire, before) << "never from the first or second shot";
    burst[2].arrival();
    Frame();
    EXPECT_LE(enemyFire - before, 1);
    raisingBursts += enemyFire - before;
  }
  // Neither none nor all may raise it, which shows that chance decides for each burst.
  EXPECT_GT(raisingBursts, 0);
  EXPECT_LT(raisingBursts, static_cast<int>(bursts.size())) << "about half of the bursts";
  int bulletSounds = 0;
  // Relies on the five bullet sounds having consecutive ids; their sum must equal the notices, one
  // sound for each.
  for (int n = 0; n < 5; ++n) {
    bulletSounds += CountSound(static_cast<SoundId>(static_cast<int>(SoundId::enemy_bullet1) + n));
  }
  EXPECT_EQ(bulletSounds, enemyFire);
}

TEST_F(TerroristShootingTest, ShotsFallingDueOutsideNormalPlayOrAfterDeathAreDroppedAndAPauseHoldsThem) {
  struct Case {
    const char* name;
    int stop;  // 0: pause the level, 1: level over, 2: soldier killed
  };
  for (const Case& c : {Case{"pause", 0}, Case{"level over", 1}, Case{"killed", 2}}) {
    // The cases share one fixture, so the records are emptied and the alert lowered before the
    // next soldier comes.
    shots.clear();
    catalog.asked.clear();
    Targets().SetTriggeredFlag(false);
    TerroristTargetEntity* soldier = nullptr;
    Shooter(soldier);
    ASSERT_NE(soldier, nullptr) << c.name;
    ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }, 5.0f)) << c.name;
    // RunUntil stops at the frame of the first shot, so the other two, due 0.11 and 0.22 seconds
    // after it, are still pending.
    ASSERT_EQ(shots.size(), 1u) << c.name;
    if (c.stop == 0) {
      // Soldier and timers are both held, while the clock runs on for a second, far past the time
      // the two shots were due.
      soldier->Pause();
      timers.PauseAll();
      Run(1.0f);
      EXPECT_EQ(shots.size(), 1u) << c.name;
      soldier->Resume();
      timers.ResumeAll();
      // Long enough for the two remaining shots, too short for another burst, which comes 3
      // seconds later at the earliest.
      Run(0.3f);
      EXPECT_EQ(shots.size(), 3u) << "the held shots follow after the resume";
    } else {
      if (c.stop == 1) {
        Levels().SetLevelState(core::LevelState::Gameover);
      } else {
        soldier->ApplyDamage(1000.0f);
      }
      Run(0.3f);
      EXPECT_EQ(shots.size(), 1u) << c.name;
      EXPECT_EQ(CountSound(SoundId::enemy_Shoot), 1) << "a dropped shot plays no sound";
      Levels().SetLevelState(core::LevelState::Normal);
    }
    // Removes this soldier, so it cannot add shots to the next case.
    tracker->HideEntityById(soldier->GetEntityId());
    Frame();
  }
}


TEST_F(TerroristShootingTest, EveryBurstStartsWithAMuzzleFlashThatGoesOutAfterItsTime) {
  TerroristTargetEntity* soldier = nullptr;
  Shooter(soldier);
  ASSERT_NE(soldier, nullptr);
  ASSERT_NE(soldier->GetMuzzle(), nullptr);
  auto* flash = soldier->GetMuzzle()->GetGameObject().GetComponent<TargetMuzzleFlashSet>();
  ASSERT_NE(flash, nullptr);
  engine::GameObject* light = flash->m_FlashObject.Get();
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->IsActiveSelf());
  // Steps the scene alone, without the timers or the fixture's clock. Frame in turn does not step
  // the scene, so the flash's time passes only here.
  auto sceneFrame = [this](float seconds) {
    engine::FrameContext frame;
    frame.gameDeltaSeconds = seconds;
    frame.realDeltaSeconds = seconds;
    scene.FrameStep(frame);
  };
  for (int burst = 0; burst < 2; ++burst) {
    SCOPED_TRACE(burst);
    // The first shot of the burst: three to a burst.
    const std::size_t first = 3u * static_cast<std::size_t>(burst) + 1u;
    // Waits for shot 1, then shot 4. Six seconds exceeds the longest gap of about 5.1.
    ASSERT_TRUE(RunUntil([&] { return shots.size() >= first; }, 6.0f));
    sceneFrame(kFrame);
    EXPECT_TRUE(light->IsActiveSelf()) << "the burst shows its flash";
    EXPECT_EQ(light->GetLayer(), engine::Layers::NameToLayer("Effect")) << "a flash stops no shot";
    EXPECT_TRUE(light->GetComponents<engine::Collider>().empty());
    // A step as long as the whole flash, on top of the frame already spent, so its time is surely
    // over.
    sceneFrame(TargetMuzzleFlashSet::kDefaultFlashSeconds);
    EXPECT_FALSE(light->IsActiveSelf());
  }
}

}  // namespace
}  // namespace sniper::targets::test
