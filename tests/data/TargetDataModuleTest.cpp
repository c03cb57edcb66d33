/*
 * Tests the registry of targets in a level: blasts at once or in a chain, interaction damage,
 * hostage help calls, hit tips and the random draw bags. FakeTarget records what the module does
 * to it, and the TargetDataTest fixture wires a module to a target table, a clock, timers and a
 * seeded random source. Targets enter through RegisterTarget with an alive check, and time moves
 * only when a test calls Run. The framework components are global state, so they are reset around
 * each test that registers them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ids/KillKind.h"
#include "core/timer/GameTimerComponent.h"
#include "data/level/TargetDataModule.h"
#include "engine/time/Time.h"
#include "framework/datatable/DataTableManager.h"
#include "tests/data/LevelFixture.h"

namespace sniper::data::test {
namespace {

// Target kinds 1 (human), 5 (drum), 10 (hostage).
const char* kTargetTableText =
    "target1\t1\tT\tTarget1\t1001\t100.0\t0.0\t0\t0.0\t0.0\tTRUE\tTRUE\tTRUE\ticon\t1\t1\n"
    "drum\t5\tT\tTargetDrum\t1005\t10.0\t100.0\t10\t0.0\t0.0\tFALSE\tFALSE\tFALSE\ticon\t5\t1\n"
    "hostage\t10\tT\tTargetHostage\t1010\t100.0\t0.0\t0\t0.0\t0.0\tTRUE\tFALSE\tFALSE\ticon\t10\t1\n";

// Stands in for a target and keeps counts, sums and times instead of acting. Its public fields are
// read by the tests directly, and some are changed mid-test, such as position and inPlay.
class FakeTarget final : public IRegisteredTarget {
 public:
  FakeTarget(glm::vec3 position, const TargetInfo* info, bool hostage = false)
      : position(position), info(info), hostage(hostage) {}
  glm::vec3 position;
  const TargetInfo* info;
  bool hostage;
  // Two ways to leave play are modelled: setting this to false while the object lives on, or
  // destroying the object, which releases the flag.
  std::shared_ptr<bool> inPlay = std::make_shared<bool>(true);
  std::vector<core::KillKind> kinds;
  std::vector<float> explosionTimes;  // real time of each explosion hit
  std::vector<glm::vec3> origins;
  float damage = 0.0f;
  int ragdolls = 0;
  int tipsShown = 0;
  int tipsReset = 0;
  int helpShown = 0;
  int helpHidden = 0;
  // Without a clock the recorded times are 0, so a test that compares times needs this set; Add
  // does it.
  const engine::Time* time = nullptr;

  // The returned check holds only a weak handle, so it may outlive the target: it answers false
  // once the flag is false or the FakeTarget is destroyed.
  framework::AliveCheck Alive() const {
    std::weak_ptr<bool> weak = inPlay;
    return [weak] {
      auto alive = weak.lock();
      return alive && *alive;
    };
  }
  bool Has(core::KillKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

  glm::vec3 GetPosition() const override { return position; }
  const TargetInfo* GetTargetInfo() const override { return info; }
  bool IsHostage() const override { return hostage; }
  void AddKillKind(core::KillKind kind) override {
    // Each kind is kept once, so a target hit twice by bombs still lists Bomb a single time.
    if (!Has(kind)) {
      kinds.push_back(kind);
    }
  }
  void ApplyDamage(float amount) override { damage += amount; }
  void OnExplosionHit(float amount, const glm::vec3& origin) override {
    damage += amount;
    origins.push_back(origin);
    // Real time is used because chained blasts run while game time stands still; help calls below
    // record game time instead.
    explosionTimes.push_back(time != nullptr ? static_cast<float>(time->RealTimeSinceStartup()) : 0.0f);
  }
  void ForceRagdoll() override { ++ragdolls; }
  void ShowHitTips(bool) override { ++tipsShown; }
  void ResetHitTips() override { ++tipsReset; }
  void SetOutlineVisible(bool) override {}
  void SetOutlineMode(bool) override {}
  void ShowHelpIcon() override {
    ++helpShown;
    helpTimes.push_back(time != nullptr ? static_cast<float>(time->GameTime()) : 0.0f);
  }
  void HideHelpIcon() override { ++helpHidden; }
  std::vector<float> helpTimes;
};

class TargetDataTest : public ::testing::Test {
 protected:
  TargetDataTest() : timers(time) {
    // Clears what an earlier test may have registered before this fixture's tables go in. The
    // table must be installed before Load, which throws when it is missing.
    core::GameManagerRegistrar::Reset();
    core::FrameworkComponents components;
    components.dataTable = &tables;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
    InstallTable<TargetRow>(tables, kTargetTableText, "Target");
    module.SetTimers(&timers);
    module.SetRandom(&random);
    module.Init();
    module.Load();
  }
  ~TargetDataTest() override { core::GameManagerRegistrar::Reset(); }

  // Creates and registers a target whose info comes from the table row of its kind; kind 10 is the
  // hostage. Holding targets by unique_ptr keeps the returned reference valid when later calls
  // grow the vector.
  FakeTarget& Add(int serialId, glm::vec3 position, int kind = 1) {
    targets.push_back(std::make_unique<FakeTarget>(position, module.GetTargetInfo(kind), kind == 10));
    FakeTarget& target = *targets.back();
    target.time = &time;
    module.RegisterTarget(serialId, target, target.Alive());
    return target;
  }
  void Run(double seconds, double step) {
    // The 1e-9 keeps rounding in t from adding a step: 13.5 seconds by 0.25 give 54 updates. Time
    // advances before the timers run, so a callback sees the time of the step that triggered it.
    for (double t = 0.0; t < seconds - 1e-9; t += step) {
      time.Advance(step);
      timers.UpdateTimers();
    }
  }

  framework::DataTableManager tables;
  // Must stay declared before timers, which is constructed from it.
  engine::Time time;
  core::GameTimerComponent timers;
  engine::Random random{7};
  TargetDataModule module;
  std::vector<std::unique_ptr<FakeTarget>> targets;
};

TEST_F(TargetDataTest, TargetInfosComeFromTheRows) {
  ASSERT_NE(module.GetTargetInfo(5), nullptr);
  EXPECT_FLOAT_EQ(module.GetTargetInfo(5)->GetExplosionRange(), 10.0f);
  EXPECT_EQ(module.GetTargetInfo(10)->GetEntityId(), 1010);
  EXPECT_TRUE(module.GetTargetInfo(1)->IsHumanTarget());
  EXPECT_EQ(module.GetTargetInfo(99), nullptr);
}

TEST_F(TargetDataTest, ABlastOfNegativeRadiusHitsEveryTargetButItsSource) {
  FakeTarget& source = Add(-1, glm::vec3(0.0f), 5);
  FakeTarget& near = Add(-2, glm::vec3(1.0f, 0.0f, 0.0f));
  FakeTarget& far = Add(-3, glm::vec3(500.0f, 0.0f, 0.0f));
  // A negative radius means no limit: the target 500 units away takes the same 40 as the one at
  // distance 1.
  module.ApplyBlastDamage(source, -1.0f, 40.0f);
  EXPECT_FLOAT_EQ(source.damage, 0.0f);
  EXPECT_TRUE(source.Has(core::KillKind::Bomb)) << "every registered target carries the kind, the source too";
  for (FakeTarget* hit : {&near, &far}) {
    EXPECT_FLOAT_EQ(hit->damage, 40.0f);
    EXPECT_TRUE(hit->Has(core::KillKind::Bomb));
    EXPECT_EQ(hit->origins, std::vector<glm::vec3>{glm::vec3(0.0f)});
  }
}

TEST_F(TargetDataTest, ARadiusOfTenSparesTenAndAHalfAndHitsTen) {
  FakeTarget& source = Add(-1, glm::vec3(0.0f), 5);
  FakeTarget& atTen = Add(-2, glm::vec3(10.0f, 0.0f, 0.0f));
  FakeTarget& beyond = Add(-3, glm::vec3(0.0f, 0.0f, 10.5f));
  // The radius is inclusive, so the target at exactly 10 is hit and the one at 10.5 is not.
  module.ApplyBlastDamage(source, 10.0f, 40.0f);
  EXPECT_FLOAT_EQ(atTen.damage, 40.0f);
  EXPECT_FLOAT_EQ(beyond.damage, 0.0f);
  EXPECT_TRUE(beyond.Has(core::KillKind::Bomb)) << "spared by the blast, still killed in a bombing";
  EXPECT_TRUE(source.Has(core::KillKind::Bomb));
}

TEST_F(TargetDataTest, ABlastSkipsTargetsThatLeftPlay) {
  FakeTarget& source = Add(-1, glm::vec3(0.0f), 5);
  FakeTarget& gone = Add(-2, glm::vec3(1.0f, 0.0f, 0.0f));
  *gone.inPlay = false;
  // The object still exists here and stands within reach; the alive check alone keeps the damage
  // away.
  module.ApplyBlastDamage(source, -1.0f, 40.0f);
  EXPECT_FLOAT_EQ(gone.damage, 0.0f);
}

TEST_F(TargetDataTest, AChainedBlastHitsOneTargetEverySeventeenHundredthsOfRealTimeWhileTheGameStands) {
  // Scale 0 freezes game time while real time goes on, so the hits below can only come from a
  // timer on real time.
  time.SetTimeScale(0.0f);
  FakeTarget& source = Add(-1, glm::vec3(0.0f), 5);
  FakeTarget& a = Add(-2, glm::vec3(1.0f, 0.0f, 0.0f));
  FakeTarget& b = Add(-3, glm::vec3(2.0f, 0.0f, 0.0f));
  FakeTarget& c = Add(-4, glm::vec3(3.0f, 0.0f, 0.0f));
  FakeTarget& beyond = Add(-5, glm::vec3(90.0f, 0.0f, 0.0f));
  module.ApplyChainedBlastDamage(source, 10.0f, 25.0f);
  EXPECT_TRUE(source.Has(core::KillKind::Bomb)) << "marked at the call, out of reach or not";
  EXPECT_TRUE(beyond.Has(core::KillKind::Bomb));
  source.position = glm::vec3(100.0f);  // the blast keeps the position of the call
  Run(0.6, 0.01);
  // Timers fire on an update, so a hit may come up to one 0.01 step after its due time of 0.17,
  // 0.34 or 0.51; the 1e-6 allows for float rounding.
  const double step = 0.01 + 1e-6;
  ASSERT_EQ(a.explosionTimes.size(), 1u);
  ASSERT_EQ(b.explosionTimes.size(), 1u);
  ASSERT_EQ(c.explosionTimes.size(), 1u);
  EXPECT_NEAR(a.explosionTimes[0], 0.17, step);
  EXPECT_NEAR(b.explosionTimes[0], 0.34, step);
  EXPECT_NEAR(c.explosionTimes[0], 0.51, step);
  // The tolerance above works both ways, so this separately rules out a first hit that comes
  // early.
  EXPECT_GE(a.explosionTimes[0], 0.17f - 1e-4f);
  for (FakeTarget* hit : {&a, &b, &c}) {
    EXPECT_EQ(hit->origins, std::vector<glm::vec3>{glm::vec3(0.0f)});
    EXPECT_TRUE(hit->Has(core::KillKind::Bomb));
  }
  EXPECT_TRUE(beyond.explosionTimes.empty());
  EXPECT_EQ(time.GameTime(), 0.0);
}

TEST_F(TargetDataTest, AChainedBlastSkipsATargetHiddenInBetween) {
  time.SetTimeScale(0.0f);
  FakeTarget& source = Add(-1, glm::vec3(0.0f), 5);
  FakeTarget& a = Add(-2, glm::vec3(1.0f, 0.0f, 0.0f));
  // Owned here rather than by the fixture so that the test can destroy it while the chain is
  // running.
  auto b = std::make_unique<FakeTarget>(glm::vec3(2.0f, 0.0f, 0.0f), module.GetTargetInfo(1));
  module.RegisterTarget(-3, *b, b->Alive());
  FakeTarget& c = Add(-4, glm::vec3(3.0f, 0.0f, 0.0f));
  c.time = &time;
  module.ApplyChainedBlastDamage(source, -1.0f, 25.0f);
  // 0.2 seconds cover the first turn at 0.17 but not the second at 0.34, so b is still waiting
  // when it is destroyed.
  Run(0.2, 0.01);
  ASSERT_EQ(a.explosionTimes.size(), 1u);
  b.reset();  // the target left play and its object is gone: only its handle remains
  Run(0.5, 0.01);
  ASSERT_EQ(c.explosionTimes.size(), 1u);
  EXPECT_NEAR(c.explosionTimes[0], 0.34, 0.0101) << "the next target takes the turn";
}

TEST_F(TargetDataTest, FivePatrolDrawsGiveEveryValueOnceAndTheSixthRefills) {
  module.ResetDrawBags();
  std::multiset<float> drawn;
  for (int i = 0; i < 5; ++i) {
    drawn.insert(module.DrawPatrolWaitTime());
  }
  // Multisets ignore the order, which depends on the random source, but still notice a value drawn
  // twice.
  EXPECT_EQ(drawn, (std::multiset<float>{0.0f, 3.0f, 4.0f, 5.0f, 6.0f}));
  // The sixth draw opens a new round, and with the four after it that round again holds each value
  // once.
  std::multiset<float> second{module.DrawPatrolWaitTime()};
  for (int i = 0; i < 4; ++i) {
    second.insert(module.DrawPatrolWaitTime());
  }
  EXPECT_EQ(second, (std::multiset<float>{0.0f, 3.0f, 4.0f, 5.0f, 6.0f}));
  std::multiset<float> starts;
  for (int i = 0; i < 4; ++i) {
    starts.insert(module.DrawStartDelay());
  }
  EXPECT_EQ(starts, (std::multiset<float>{0.0f, 1.0f, 2.0f, 3.0f}));
}

TEST_F(TargetDataTest, InteractionDamageSparesHostages) {
  FakeTarget& human = Add(-1, glm::vec3(0.0f), 1);
  FakeTarget& drum = Add(-2, glm::vec3(0.0f), 5);
  FakeTarget& hostage = Add(-3, glm::vec3(0.0f), 10);
  // The human takes damage, a ragdoll and the kill kind, while the drum, not a human target in its
  // row, takes the damage without the ragdoll. The hostage is left out altogether and not even
  // marked.
  module.DamageAllByInteraction(30.0f);
  EXPECT_FLOAT_EQ(human.damage, 30.0f);
  EXPECT_EQ(human.ragdolls, 1);
  EXPECT_TRUE(human.Has(core::KillKind::InterActiveKill));
  EXPECT_FLOAT_EQ(drum.damage, 30.0f);
  EXPECT_EQ(drum.ragdolls, 0);
  EXPECT_FLOAT_EQ(hostage.damage, 0.0f);
  EXPECT_TRUE(hostage.kinds.empty());
  module.DamageTargetByInteraction(drum, 5.0f);
  EXPECT_FLOAT_EQ(drum.damage, 35.0f);
}

TEST_F(TargetDataTest, HostageHelpComesAfterOneSecondThenEverySixSecondsOfGameTime) {
  Add(-1, glm::vec3(0.0f), 1);
  FakeTarget& hostage = Add(-2, glm::vec3(0.0f), 10);
  module.RefreshHostages();
  EXPECT_EQ(module.HostageCount(), 1);
  // Calls fall at 1, 7 and 13 seconds, and the next would be at 19. Steps of 0.25 are exact in
  // binary, so the times can be compared without a tolerance.
  Run(13.5, 0.25);
  EXPECT_EQ(hostage.helpTimes, (std::vector<float>{1.0f, 7.0f, 13.0f}));
  time.SetTimeScale(0.0f);
  Run(10.0, 0.25);
  EXPECT_EQ(hostage.helpShown, 3) << "game time stands still";
  module.HideHostageHelpBubbles();
  EXPECT_EQ(hostage.helpHidden, 1);
}

TEST_F(TargetDataTest, ARefreshWithoutHostagesStopsTheHelpCycle) {
  FakeTarget& hostage = Add(-1, glm::vec3(0.0f), 10);
  module.RefreshHostages();
  Run(1.5, 0.25);
  EXPECT_EQ(hostage.helpShown, 1);
  // The refresh has to follow the clearing: it finds no hostage and ends the cycle, which would
  // otherwise have called again at 7 seconds.
  module.ClearRegisteredTargets();
  module.RefreshHostages();
  Run(20.0, 0.25);
  EXPECT_EQ(hostage.helpShown, 1);
}

TEST_F(TargetDataTest, HitTipsAndTheTargetListFollowTheRegistry) {
  FakeTarget& a = Add(-1, glm::vec3(0.0f), 1);
  FakeTarget& b = Add(-2, glm::vec3(0.0f), 5);
  module.ShowTargetHitTips();
  module.ClearTargetHitTips();
  EXPECT_EQ(a.tipsShown, 1);
  EXPECT_EQ(b.tipsReset, 1);
  module.RebuildTargetList();
  *b.inPlay = false;
  // The list was built while b was still in play, yet b is missing from the result: GetTargetList
  // leaves out targets that have gone since.
  EXPECT_EQ(module.GetTargetList(), std::vector<IRegisteredTarget*>{&a});
  module.ResetTargets();
  // The first reset came from ClearTargetHitTips, the second from ResetTargets. Neither ends a
  // registration, and nor does leaving play: b stays registered until UnregisterTarget.
  EXPECT_EQ(a.tipsReset, 2);
  EXPECT_TRUE(module.IsRegistered(-2));
  module.UnregisterTarget(-2);
  EXPECT_FALSE(module.IsRegistered(-2));
}

TEST_F(TargetDataTest, ShotsSetTheTriggeredFlagThroughTheBus) {
  // The fixture's module has no event bus, so this test builds its own. The bus is declared first
  // and therefore outlives the module that listens to it.
  framework::EventBus bus;
  TargetDataModule listening;
  DataServices services;
  services.event = &bus;
  listening.AttachServices(services);
  listening.Init();
  listening.Load();
  EXPECT_FALSE(listening.IsTriggered());
  bus.Fire(nullptr, core::ShotFiredEventArgs::Create());
  // The flag is read only after Update, which hands out events that Fire has queued.
  bus.Update();
  EXPECT_TRUE(listening.IsTriggered());
  listening.SetTriggeredFlag(false);
  EXPECT_FALSE(listening.IsTriggered());
  listening.Unload();
}

// Uses no fixture, because the fixture would install the very table that has to be absent here.
TEST(TargetDataModuleLoad, AMissingTargetTableStopsTheLoad) {
  core::GameManagerRegistrar::Reset();
  framework::DataTableManager tables;
  core::FrameworkComponents components;
  components.dataTable = &tables;
  core::GameManagerRegistrar::RegisterFrameworkComponents(components);
  TargetDataModule module;
  module.Init();
  EXPECT_THROW(module.Load(), std::runtime_error);
  core::GameManagerRegistrar::Reset();
}

}  // namespace
}  // namespace sniper::data::test
