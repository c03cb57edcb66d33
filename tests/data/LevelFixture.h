/*
 * Provides a loaded level module for tests, with real tables, event bus and progress store, and
 * recording fakes for everything beyond them. LevelWorld installs generated table text, connects
 * the services and fakes, loads the module and then records its level events. Tests steer the
 * fakes through public fields and read back what the module asked of them. Events wait on the bus
 * until Deliver() or Forget() runs. The global registrar points into the current world, so two
 * worlds must not exist at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/events/GameEvents.h"
#include "data/level/LevelDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/event/EventBus.h"

namespace sniper::data::test {

// Creates the table for one row type and fills it from text. A fatal assertion leaves only this
// function: the test is marked as failed, but the caller goes on with the table as it is.
template <typename TRow>
void InstallTable(framework::DataTableManager& tables, const std::string& text, const char* source) {
  auto& table = tables.CreateDataTable<TRow>();
  const framework::DataTableParseResult result = table.ParseText(text, source);
  ASSERT_TRUE(result.success) << result.error;
}

// Levels 1..24 on scene 1 (scene 2 from level 11 on); level 4 has a 90 s limit.
inline std::string LevelTableText() {
  std::string text;
  for (int id = 1; id <= 24; ++id) {
    // Scene 2 starts at level 11, where the layouts also start over, so a test can tell levels 1
    // and 11 apart by their scene.
    const int scene = id <= 10 ? 1 : 2;
    const char* time = id == 4 ? "90.0" : "-1.0";
    text += "level\t" + std::to_string(id) + "\tnote\t" + std::to_string(scene) + "\t1\t" + std::to_string(1000 + id) +
            "\t5\t3\t" + time + "\t0\tFALSE\tFALSE\n";
  }
  return text;
}

inline std::string RewardTableText() {
  std::string text;
  for (int id = 1; id <= 24; ++id) {
    // Level 1 pays 100 and the others ten times their id, so level 2 pays 20. The round 100 keeps
    // the reward shares easy to check by hand.
    text += "reward\t" + std::to_string(id) + "\t" + std::to_string(id == 1 ? 100 : 10 * id) + "\n";
  }
  return text;
}

// Wood and stone are the only surfaces with a row, which leaves the others for testing a failed
// lookup. The doubled tab is an empty column and must stay, or the later columns would shift.
inline const char* kObstacleTableText =
    "wood\t1\t\tWood\tEff_HitWood\tbattle_hitWood\n"
    "stone\t2\t\tStone\tEff_HitStone\tbattle_hitStone\n";

// The run data of one attempt, with the values a test sets.
class FakeRun final : public ILevelRun {
 public:
  float ratio = 0.0f;
  bool lastArea = false;
  bool finishingShot = false;
  bool revived = false;
  int progressResets = 0;
  int detonations = 0;
  int propResets = 0;
  int towerB = 0;
  const LevelInfo* level = nullptr;
  float GetProgressRatio() const override { return ratio; }
  bool IsLastAreaReached() const override { return lastArea; }
  bool GetFinishingShot() const override { return finishingShot; }
  void SetRevived(bool value) override { revived = value; }
  void ResetProgress() override { ++progressResets; }
  std::vector<double> GetSpanSeconds() const override { return {1.5, 2.0}; }
  void ApplyTowerStateB() override { ++towerB; }
  void DetonateSceneProps() override { ++detonations; }
  void ResetSceneProps() override { ++propResets; }
};

class FakeRunFactory final : public ILevelRunFactory {
 public:
  // Owns the runs through pointers, so the address given to the module stays valid when the vector
  // grows.
  std::vector<std::unique_ptr<FakeRun>> made;
  int released = 0;
  FakeRun* Last() { return made.empty() ? nullptr : made.back().get(); }
  ILevelRun* CreateRun(const LevelInfo& level) override {
    made.push_back(std::make_unique<FakeRun>());
    made.back()->level = &level;
    return made.back().get();
  }
  // Only counts. The run stays in the list, so a test can still inspect it after the module has
  // let it go.
  void ReleaseRun(ILevelRun&) override { ++released; }
};

class FakeOutside final : public ILevelOutside {
 public:
  std::vector<core::UIFormId> screens;
  std::vector<core::SoundId> sounds;
  std::vector<std::string> tasks;
  int interstitials = 0;
  int interstitialMode = 1;
  double heroReward = 0.0;
  std::vector<int> recordedLevels;
  std::vector<std::vector<double>> recordedSpans;
  std::vector<double> recordedBattleSeconds;
  void OpenScreen(core::UIFormId form) override { screens.push_back(form); }
  std::optional<int> PlayWorldSound(core::SoundId sound) override {
    sounds.push_back(sound);
    // Hands out 1, 2, 3 and so on, so each sound gets its own play id and none is ever reported as
    // failed.
    return static_cast<int>(sounds.size());
  }
  void ShowInterstitialAfterLevel() override { ++interstitials; }
  // The view is copied into a string, since the text behind it may not outlive the call.
  void AddTaskProgress(std::string_view task, int) override { tasks.emplace_back(task); }
  void RecordLevelTime(int levelId, const std::vector<double>& aimSpans, double battleSeconds) override {
    recordedLevels.push_back(levelId);
    recordedSpans.push_back(aimSpans);
    recordedBattleSeconds.push_back(battleSeconds);
  }
  double GetHeroRewardValue() const override { return heroReward; }
  int GetInterstitialMode() const override { return interstitialMode; }
};

class FakeScenes final : public ILevelSceneCatalog {
 public:
  int passTargets = 4;
  const SceneInfo* FindSceneInfo(int) const override { return nullptr; }
  // Gives the same number for every scene and layout, and zero may be set to test a level without
  // pass targets.
  int CountPassTargets(int, int) const override { return passTargets; }
};

struct StateChange {
  int level;
  core::LevelState oldState;
  core::LevelState newState;
  // Lets a test compare the whole recorded sequence with an expected vector in one step.
  bool operator==(const StateChange&) const = default;
};

// A loaded level module on real tables, a progress store and an event bus whose level events are
// recorded at each Deliver().
class LevelWorld {
 public:
  // The order matters: the global components are registered and the tables filled before Load(),
  // which throws without its level or reward table. The store can take the nodes and the clock
  // because both are declared before it and so already exist.
  LevelWorld() : store(nodes, nullptr, &clock) {
    core::GameManagerRegistrar::Reset();
    core::FrameworkComponents components;
    components.dataTable = &tables;
    components.dataNode = &nodes;
    components.event = &bus;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
    InstallTable<LevelRow>(tables, LevelTableText(), "Level");
    InstallTable<LevelRewardRow>(tables, RewardTableText(), "LevelReward");
    InstallTable<HitObstacleRow>(tables, kObstacleTableText, "HitObstacle");
    DataServices services;
    services.event = &bus;
    services.clock = &clock;
    services.dataNode = &nodes;
    module.AttachServices(services);
    module.SetProgressStore(&store);
    module.SetRunFactory(&runs);
    module.SetOutside(&outside);
    module.SetSceneCatalog(&scenes);
    module.Init();
    module.Load();
    // Subscribing after the load keeps events from loading out of the lists. The keys combine this
    // object with a different number for each handler.
    bus.Subscribe(core::LevelStateChangedEventArgs::EventId(), framework::HandlerKey{this, 1},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const auto& change = static_cast<const core::LevelStateChangedEventArgs&>(e);
                    // A change may come without a level; it is recorded with level 0, an id the
                    // table does not use.
                    changes.push_back({change.GetLevel() != nullptr ? change.GetLevel()->GetId() : 0,
                                       change.GetOldState(), change.GetNewState()});
                  });
    bus.Subscribe(core::LevelFinishedEventArgs::EventId(), framework::HandlerKey{this, 2},
                  [this](const void*, const framework::GameEventArgs& e) {
                    results.push_back(static_cast<const core::LevelFinishedEventArgs&>(e).GetResult());
                  });
    bus.Subscribe(core::StartLevelRequestEventArgs::EventId(), framework::HandlerKey{this, 3},
                  [this](const void*, const framework::GameEventArgs& e) {
                    startedLevels.push_back(static_cast<const core::StartLevelRequestEventArgs&>(e).GetLevel()->GetId());
                  });
  }
  // The module is unloaded first, while its tables, bus and fakes still exist. The registrar is
  // cleared last, so no pointer into this object outlives it.
  ~LevelWorld() {
    module.Unload();
    bus.Shutdown();
    core::GameManagerRegistrar::Reset();
  }
  // Copying is ruled out because the handlers capture this object and the registrar and the module
  // hold addresses of its members.
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  void Deliver() { bus.Update(); }
  void Forget() {
    // Delivers what is still waiting before clearing; otherwise old events would show up in the
    // lists at the next delivery.
    Deliver();
    changes.clear();
    results.clear();
    startedLevels.clear();
  }
  // Loads the saved level and drives it to "Normal" the way the level flow does.
  void PlayToNormal() {
    // Each step must succeed before the next one makes sense, and all three ready marks come
    // before the scope opens. A failed assertion returns from this helper only, so the calling
    // test continues with the module in an earlier state.
    ASSERT_TRUE(module.LoadCurrentLevel());
    module.OnSceneLoaded(module.GetLevelInfo(module.GetRunningLevelId())->GetSceneId());
    ASSERT_TRUE(module.StartAreaProcessing());
    module.MarkAreaReadyA();
    module.MarkAreaReadyB();
    module.MarkAreaReadyC();
    ASSERT_TRUE(module.OpenScope());
    ASSERT_TRUE(module.EnterShooting());
    ASSERT_EQ(module.GetCurrentState(), core::LevelState::Normal);
  }

  // The time stands still unless a test advances it, so day changes happen only on purpose.
  engine::FixedWallClock clock{1'700'000'000'000, 0};
  framework::DataTableManager tables;
  framework::DataNodeManager nodes;
  framework::EventBus bus;
  PlayerDataCenter store;
  FakeRunFactory runs;
  FakeOutside outside;
  FakeScenes scenes;
  // Declared after everything it points to, so it is destroyed before the store, the bus and the
  // fakes.
  LevelDataModule module;
  std::vector<StateChange> changes;
  std::vector<core::LevelResult> results;
  std::vector<int> startedLevels;
};

}  // namespace sniper::data::test
