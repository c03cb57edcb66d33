#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/timer/GameTimerComponent.h"
#include "data/daily/AddCoinDataModule.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/BattleCoinDataModule.h"
#include "data/daily/CareDataModule.h"
#include "data/daily/ClockUpdateTaskDataModule.h"
#include "data/daily/GmDataModule.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/daily/NoticeDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/daily/RemarkDataModule.h"
#include "data/daily/SignInDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/DataModuleCatalog.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/server/ServerSettings.h"
#include "data/tables/HitObstacleRow.h"
#include "data/tables/LevelRewardRow.h"
#include "data/tables/LevelRow.h"
#include "data/tables/MissionRow.h"
#include "data/tables/OnlineBoxRow.h"
#include "data/tables/SignInRow.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/setting/SettingManager.h"
#include "tests/data/LevelFixture.h"

namespace sniper::data::test {

// Unix milliseconds of a local wall-clock moment at the given offset from UTC.
inline std::int64_t LocalMs(int year, int month, int day, int hour, int minute = 0, int second = 0,
                            std::int32_t offsetSeconds = 0) {
  // The fields are first converted as if they were UTC; the offset is taken off at the end.
  engine::DateTime local;
  local.year = year;
  local.month = month;
  local.day = day;
  local.hour = hour;
  local.minute = minute;
  local.second = second;
  // Local time is UTC plus the offset, so 05:00 at 28800 s east becomes 21:00 UTC of the day
  // before. The last factor turns seconds into milliseconds.
  return (engine::WallClock::ToEpochSeconds(local) - offsetSeconds) * 1000;
}

// The tasks of the authored table, with target counts a test can reach.
inline const char* kMissionTableText =
    "task1\t1\t\tLoginTask\t0\t1.0\t0.0\t1\tname_login\n"
    "task2\t2\t\tKillFoeTask1\t0\t2.0\t0.0\t3\tname_kill1\n"
    "task3\t3\t\tPassLevelTask\t0\t1.2\t0.0\t1\tname_pass\n"
    "task4\t4\t\tKillFoeTask2\t0\t3.0\t0.0\t2\tname_kill2\n"
    "task5\t5\t\tResurgenceTask\t0\t1.5\t0.0\t1\tname_revive\n"
    "task6\t6\t\tFinishAllTask\t1\t5.0\t0.0\t5\tname_all\n";

inline const char* kSignInTableText =
    "day1\t1\t0\t1\nday2\t2\t0\t1\nday3\t3\t0\t2\nday4\t4\t0\t2\nday5\t5\t0\t3\nday6\t6\t0\t3\nday7\t7\t0\t5\n";

// The ids are 1, 2 and 4, so code that treats an id as a position in the table would fail here.
inline const char* kOnlineBoxTableText =
    "box1\t1\tSmall\t1\t300\t1|100~200\t1|300~500\t50\n"
    "box2\t2\tLarge\t1\t900\t1|350~500\t1|800~1200\t0\n"
    "box4\t4\tCrate\t2\t600\t1|150~250\t2|1\t60\n";

// Stores what the modules report and answers their questions from the two flags, which a test sets
// directly.
class FakeDailyOutside final : public IDailyOutside {
 public:
  std::vector<core::UIFormId> screens;
  // Parallel to screens: the entry at an index is the user data of the screen at that index.
  std::vector<std::any> screenData;
  std::vector<int> completedTasks;
  std::vector<std::pair<int, bool>> signIns;
  int reviews = 0;
  int airdropStarts = 0;
  bool menuCurrent = false;
  bool unlockableGun = false;
  void OpenScreen(core::UIFormId form, std::any userData) override {
    screens.push_back(form);
    screenData.push_back(std::move(userData));
  }
  void RequestStoreReview() override { ++reviews; }
  bool HasUnlockableGun() const override { return unlockableGun; }
  bool IsMenuProcedureCurrent() const override { return menuCurrent; }
  void ReportTaskCompleted(int kind) override { completedTasks.push_back(kind); }
  void ReportSignInClaimed(int day, bool multiplied) override { signIns.emplace_back(day, multiplied); }
  void ReportAirdropStarted() override { ++airdropStarts; }
};

// One launch of the data side with the level module and every daily module, over a data folder
// (a later launch over the same folder reads what an earlier one saved). Seed() writes progress
// before Launch(); the clock, the player's level and the random draws are set by the test.
class DailyWorld {
 public:
  explicit DailyWorld(const std::filesystem::path& folder, std::int64_t unixMs = LocalMs(2026, 5, 10, 12),
                      std::int32_t offsetSeconds = 0)
      : clock(unixMs, offsetSeconds), m_Seed(nodes, nullptr, &clock) {
    // Drops whatever an earlier world registered, before this world's own components go in.
    core::GameManagerRegistrar::Reset();
    core::FrameworkComponents components;
    components.dataTable = &tables;
    components.dataNode = &nodes;
    components.event = &bus;
    components.localization = &texts;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
    InstallTable<LevelRow>(tables, LevelTableText(), "Level");
    InstallTable<LevelRewardRow>(tables, RewardTableText(), "LevelReward");
    InstallTable<HitObstacleRow>(tables, kObstacleTableText, "HitObstacle");
    InstallTable<MissionRow>(tables, kMissionTableText, "Mission");
    InstallTable<SignInRow>(tables, kSignInTableText, "SignIn");
    InstallTable<OnlineBoxRow>(tables, kOnlineBoxTableText, "OnlineBox");
    texts.AddRawString("51", "Done: {0}");
    texts.AddRawString("name_login", "Log in {0} time");
    texts.AddRawString("name_pass", "Clear {0} level");
    // Reads the folder an earlier world may have saved to, which is how progress passes from one
    // launch to the next.
    settings.Load(folder);
    // The level is read at the time of the call, so a test can change playerLevel in the middle.
    // The lambda holds this, hence the destructor must replace it.
    ServerSettings::GetInstance().SetSources({}, [this] { return playerLevel; });
    factory.Register<GamePrefsDataModule>();
    factory.Register<LevelDataModule>();
    factory.Register<TaskDataModule>();
    factory.Register<GuidanceDataModule>();
    factory.Register<NoticeDataModule>();
    factory.Register<AddCoinDataModule>();
    factory.Register<RemarkDataModule>();
    factory.Register<PopupDataModule>();
    factory.Register<BattleCoinDataModule>();
    factory.Register<CareDataModule>();
    factory.Register<GmDataModule>();
    factory.Register<SignInDataModule>();
    factory.Register<OnlineBoxDataModule>();
    factory.Register<AirdropDataModule>();
    factory.Register<ClockUpdateTaskDataModule>();
    component = std::make_unique<DataComponent>(DataServices{&bus, &nodes, &settings, &clock});
    component->SetDataItems(GameDataItems(factory));
    // Starting creates the modules, so Get and the helpers built on it may be used only from here
    // on.
    EXPECT_TRUE(component->Start(factory));
    Levels().SetSceneCatalog(&scenes);
    // A second registration is needed because the data component did not exist when the framework
    // components were registered.
    core::GameComponents game;
    game.dataModules = component.get();
    game.timer = &timers;
    core::GameManagerRegistrar::RegisterGameComponents(game);
    // Gives the daily modules the fake outside and the scripted draws, so no test depends on
    // chance.
    ForEachDaily([this](DailyDataModule& m) {
      m.SetOutside(&outside);
      m.SetRandomSource([this](int low, int high) { return NextDraw(low, high); });
    });
    // The number in the key tells this world's handlers apart; the four subscriptions use 1 to 4.
    // The cast inside a handler relies on the event id it was subscribed with.
    bus.Subscribe(core::ShowToastEventArgs::EventId(), framework::HandlerKey{this, 1},
                  [this](const void*, const framework::GameEventArgs& e) {
                    toasts.push_back(static_cast<const core::ShowToastEventArgs&>(e).GetText());
                  });
    bus.Subscribe(core::NoticeDotChangedEventArgs::EventId(), framework::HandlerKey{this, 2},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const auto& dot = static_cast<const core::NoticeDotChangedEventArgs&>(e);
                    dots.emplace_back(dot.GetCategory(), dot.GetShow());
                  });
    bus.Subscribe(core::CoinFlyEventArgs::EventId(), framework::HandlerKey{this, 3},
                  [this](const void*, const framework::GameEventArgs& e) {
                    coinFlies.push_back(static_cast<const core::CoinFlyEventArgs&>(e).GetAmount());
                  });
    bus.Subscribe(core::AirdropReadyEventArgs::EventId(), framework::HandlerKey{this, 4},
                  [this](const void*, const framework::GameEventArgs&) { ++airdropsReady; });
  }
  // The modules shut down while the bus and the global settings still work. Clearing the sources
  // matters because ServerSettings outlives the world and would keep a lambda with a dead this.
  ~DailyWorld() {
    component->Shutdown();
    bus.Shutdown();
    ServerSettings::GetInstance().SetSources({}, {});
    core::GameManagerRegistrar::Reset();
  }
  // Handlers, lambdas and the registrar hold addresses inside this object, so a copy would share
  // or outlive them wrongly.
  DailyWorld(const DailyWorld&) = delete;
  DailyWorld& operator=(const DailyWorld&) = delete;

  // The progress store before the launch (it reads and writes the same data-node tree).
  PlayerDataCenter& Seed() { return m_Seed; }
  // Separate from the constructor so that seeded progress is in the node tree before the modules
  // load.
  void Launch() { component->LoadAllData(); }
  bool Save() { return Prefs().SavePrefs(); }

  template <typename T>
  T& Get() {
    return component->GetData<T>();
  }
  GamePrefsDataModule& Prefs() { return Get<GamePrefsDataModule>(); }
  PlayerDataCenter& Store() { return Prefs().GetStore(); }
  LevelDataModule& Levels() { return Get<LevelDataModule>(); }
  TaskDataModule& Tasks() { return Get<TaskDataModule>(); }
  SignInDataModule& SignIn() { return Get<SignInDataModule>(); }
  OnlineBoxDataModule& Boxes() { return Get<OnlineBoxDataModule>(); }
  AirdropDataModule& Airdrop() { return Get<AirdropDataModule>(); }
  ClockUpdateTaskDataModule& ClockTask() { return Get<ClockUpdateTaskDataModule>(); }

  // Queued draws are used first (each clamped into the asked range); then the range's low end.
  void Script(std::initializer_list<int> draws) { m_Draws.insert(m_Draws.end(), draws.begin(), draws.end()); }
  // Sent events wait in the bus until this runs, so tests call it before they check the event
  // lists.
  void Deliver() { bus.Update(); }
  // Frames of the given length on both clocks, with the timers' update after each.
  void Run(double seconds, double frameSeconds = 0.125) {
    // The small tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0 and would
    // otherwise give an eleventh frame. A length that is no multiple of the frame is rounded up,
    // so Run(0.2) makes two frames. The wall clock is not touched.
    for (double t = 0.0; t < seconds - 1e-9; t += frameSeconds) {
      time.Advance(frameSeconds);
      timers.UpdateTimers();
    }
  }

  engine::FixedWallClock clock;
  framework::DataTableManager tables;
  framework::DataNodeManager nodes;
  framework::EventBus bus;
  framework::LocalizationManager texts;
  framework::SettingManager settings;
  engine::Time time;
  // Built from time, which must therefore be declared above it.
  core::GameTimerComponent timers{time};
  FakeScenes scenes;
  DataClassFactory factory;
  // Members are destroyed in reverse order, so the component goes before the bus, nodes, settings
  // and clock whose addresses it was given.
  std::unique_ptr<DataComponent> component;
  FakeDailyOutside outside;
  std::int32_t playerLevel = 10;
  std::vector<std::string> toasts;
  std::vector<std::pair<core::NoticeKind, bool>> dots;
  std::vector<double> coinFlies;
  int airdropsReady = 0;

 private:
  // Covers the daily modules but not the preferences and level modules. A new daily module belongs
  // both here and in the constructor's registrations, or it would run without the fake outside and
  // the scripted draws.
  template <typename F>
  void ForEachDaily(F&& f) {
    f(Get<TaskDataModule>());
    f(Get<GuidanceDataModule>());
    f(Get<NoticeDataModule>());
    f(Get<AddCoinDataModule>());
    f(Get<RemarkDataModule>());
    f(Get<PopupDataModule>());
    f(Get<BattleCoinDataModule>());
    f(Get<CareDataModule>());
    f(Get<GmDataModule>());
    f(Get<SignInDataModule>());
    f(Get<OnlineBoxDataModule>());
    f(Get<AirdropDataModule>());
    f(Get<ClockUpdateTaskDataModule>());
  }
  // The upper end is excluded: for the range 0 to 100 a queued 150 becomes 99 and a queued -3
  // becomes 0. A draw is used up even when it was clamped.
  int NextDraw(int low, int high) {
    if (m_Draws.empty()) {
      return low;
    }
    const int draw = m_Draws.front();
    m_Draws.pop_front();
    return draw < low ? low : (draw >= high ? high - 1 : draw);
  }

  // Declared after nodes and clock because its constructor receives both.
  PlayerDataCenter m_Seed;
  std::deque<int> m_Draws;
};

}  // namespace sniper::data::test
