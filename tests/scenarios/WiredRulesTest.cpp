/*
 * Boots complete game hosts over temporary data directories and checks that saved progress,
 * advertisement counts, the level timer, battle records and the system language hold together. A
 * test builds a host with MakeHost, boots it, runs frames until a condition holds or a frame limit
 * is reached, then reads state through the static GameManager or the host's components. Wall time
 * comes from a clock the test passes in, so dates are set by hand or follow the frame count.
 * Module lookups go through static state, so their pointers belong to the running host and must
 * not be kept past it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "app/GameScriptView.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptedSession.h"
#include "core/GameManager.h"
#include "core/events/ShootingEvents.h"
#include "data/daily/GmDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/progress/DailyStatsRecorder.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerDataModule.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/resource/ResourceManager.h"
#include "tests/support/Assets.h"

namespace sniper::scenarios {
namespace {

// Upper bound for RunUntil, so a boot that never reaches the menu fails the test instead of
// hanging; 1200 frames are 20 s at 60 frames a second.
constexpr std::int64_t kMaxFramesToMenu = 1200;

// Looks a module up in the running game. The result is null while there is no module container or
// the container lacks the type, so polling conditions may call it during start-up.
template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Null until the prefs module exists. The tests dereference it unchecked, which is valid only once
// the menu has been reached.
data::PlayerDataCenter* Store() {
  auto* prefs = FindModule<data::GamePrefsDataModule>();
  return prefs != nullptr ? prefs->Store() : nullptr;
}

bool AtMenu(const app::GameHost& host) {
  return host.CurrentProcedureName() == "MenuPhase";
}

// Unix milliseconds of a wall-clock moment in a zone at UTC.
std::int64_t Ms(int year, int month, int day, int hour, int minute = 0) {
  engine::DateTime moment;
  moment.year = year;
  moment.month = month;
  moment.day = day;
  moment.hour = hour;
  moment.minute = minute;
  return engine::WallClock::ToEpochSeconds(moment) * 1000;
}

// The clock is shared: a caller that keeps its own handle can move time under a host that is
// already built. Reusing the same directory for a second host makes that host a restart of the
// first.
std::unique_ptr<app::GameHost> MakeHost(const test::TempDir& data, std::shared_ptr<engine::WallClock> clock,
                                        int startLevel = 0, std::string remoteConfig = {}) {
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = startLevel;
  config.wallClock = std::move(clock);
  config.remoteConfigUrl = std::move(remoteConfig);
  return std::make_unique<app::GameHost>(config);
}

class WiredRules : public ::testing::Test {
 protected:
  // The screen size is static and would carry over into the next test, so it is put back even when
  // a test ends on a failed assertion.
  void TearDown() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
};

TEST_F(WiredRules, TheRemoteLevelSkipMovesSavedLevelThreeAsItsSwitchSays) {
  struct Case {
    const char* switchValue;
    std::int32_t level;
  };
  // Each case gets its own directory and host, so the level written back in the first run cannot
  // leak into the second.
  for (const Case& c : {Case{"1", 41}, Case{"0", 3}}) {
    SCOPED_TRACE(c.switchValue);
    test::TempDir data;
    const std::filesystem::path remote = data.Path() / "remote.json";
    // The temporary stream is closed at the end of this statement, so the whole document is on
    // disk before the host boots and reads it.
    std::ofstream(remote) << R"({"LevelSkipOn": )" << c.switchValue << "}";
    auto host = MakeHost(data, std::make_shared<engine::FixedWallClock>(), 0, "file://" + remote.string());
    ASSERT_TRUE(host->Boot());
    // Reaching the menu is not enough: the remote document must have arrived too, or the switch
    // would not yet be known when the level is read.
    ASSERT_TRUE(host->RunUntil(
        [&] {
          const auto* server = FindModule<data::ServerDataModule>();
          return AtMenu(*host) && server != nullptr && server->HasDocument();
        },
        kMaxFramesToMenu));
    Store()->SetLevelProgress(3);
    // This read must come before the store check below, since reading the level is what moves the
    // saved 3 to 41 when the switch is 1.
    EXPECT_EQ(FindModule<data::LevelDataModule>()->GetCurrentLevelId(), c.level);
    EXPECT_EQ(Store()->GetLevelProgress(false, 0), c.level) << "the level the skip reads is written back";
    host->Quit();
  }
}

TEST_F(WiredRules, AdvertisementCountsSurviveARestartAndTheDailyOnesClearAtFive) {
  test::TempDir data;
  auto clock = std::make_shared<engine::FixedWallClock>(Ms(2026, 5, 10, 12));
  // One launch at the clock's moment, run to the menu; the check sees the counts as loaded.
  const auto launch = [&](const std::function<void(app::AdServices&)>& check) {
    // The same directory and clock serve all three launches, so each one loads what the previous
    // one saved. A failed ASSERT here leaves just this lambda, and the later launches still run.
    auto host = MakeHost(data, clock);
    ASSERT_TRUE(host->Boot());
    ASSERT_TRUE(host->RunUntil([&] { return AtMenu(*host); }, kMaxFramesToMenu));
    check(*host->Components().adServices);
    host->Quit();
  };
  launch([](app::AdServices& ads) {
    EXPECT_EQ(ads.Stats().FirstDate, "20260510");
    EXPECT_EQ(ads.Stats().RewardedTotal, 0);
    ads.Analytics().DisplayRV("Revive", true);  // a rewarded video watched to the end
    ads.Analytics().DisplayRV("Revive", true);
    EXPECT_EQ(ads.Stats().RewardedToday, 2);
  });
  // The calendar date has changed but 04:30 is still before 05:00, so the daily count must stay at
  // 2.
  clock->Set(Ms(2026, 5, 11, 4, 30));
  launch([](app::AdServices& ads) {
    EXPECT_EQ(ads.Stats().FirstDate, "20260510") << "the first launch's date, not today's";
    EXPECT_EQ(ads.Stats().RewardedTotal, 2);
    EXPECT_EQ(ads.Stats().RewardedToday, 2) << "the game day runs until 05:00";
    EXPECT_EQ(ads.Stats().GetVideoDayCount(0), 2);
  });
  // Forty minutes later the 05:00 boundary has passed: RewardedToday drops to 0 while the total
  // and the video day count keep their 2.
  clock->Set(Ms(2026, 5, 11, 5, 10));
  launch([](app::AdServices& ads) {
    EXPECT_EQ(ads.Stats().FirstDate, "20260510");
    EXPECT_EQ(ads.Stats().RewardedTotal, 2) << "the totals only grow";
    EXPECT_EQ(ads.Stats().RewardedToday, 0) << "cleared by the 05:00 reset";
    EXPECT_EQ(ads.Stats().GetVideoDayCount(0), 2);
  });
}

TEST_F(WiredRules, ATimedLevelFailsWhenItsTimeRunsOutWithTheScopeClosed) {
  test::TempDir data;
  auto host = MakeHost(data, std::make_shared<engine::FixedWallClock>(), 4);
  ASSERT_TRUE(host->Boot());
  // A press opens the scope and the finger stays down without firing.
  app::ScriptParseResult script = app::ScriptedSession::Parse(
      R"({"relative": true, "steps": [{"when": "state:WaitingOpenScope", "down": "aim"}]})");
  // The session is dereferenced below, so a script that failed to parse has to stop the test here.
  ASSERT_TRUE(script.ok) << script.error;
  app::GameScriptView view(*host);
  app::ScriptPlayer player(std::move(*script.session), view);
  host->Components().input.SetSource(&player);
  data::LevelDataModule* levels = nullptr;
  // The poll also fills in levels, which the rest of the test uses. Normal is awaited because the
  // scope has to be open before the shot sequence can be ended.
  ASSERT_TRUE(host->RunUntil(
      [&] {
        levels = FindModule<data::LevelDataModule>();
        return levels != nullptr && levels->GetCurrentState() == core::LevelState::Normal;
      },
      3000));
  // As a kill camera's arrival ends its shot: the camera returns to the overview, the battle
  // screen closes the scope and the level waits for it in play.
  core::GameManager::Event()->Fire(nullptr, core::ShotSequenceEndedEventArgs::Create(false, false));
  // Counts the frames spent with the scope closed, to prove that the timer ran in that state and
  // not just while aiming.
  int framesWaitingForTheScope = 0;
  const bool over = host->RunUntil(
      [&] {
        if (levels->GetCurrentState() == core::LevelState::WaitingOpenScope) {
          ++framesWaitingForTheScope;
        }
        return levels->GetCurrentState() == core::LevelState::Gameover;
      },
      6000);
  // The input holds a plain pointer to the local player, so it is detached before the next
  // assertion can leave the function and destroy the player.
  host->Components().input.SetSource(nullptr);
  ASSERT_TRUE(over) << "the clock stopped with the scope closed at " << levels->GetElapsedTime() << " s";
  EXPECT_GE(levels->GetElapsedTime(), levels->GetTimeLimit());
  EXPECT_EQ(levels->GetBulletCount(), levels->GetLevelInfo(4)->GetDefaultBulletCount())
      << "no shot was fired";
  // 60 * 80 is 4800 frames, or 80 s at 60 frames a second, out of the 6000 frames allowed above.
  EXPECT_GT(framesWaitingForTheScope, 60 * 80) << "nearly all of the limit passed with the scope closed";
  EXPECT_FALSE(app::GameScriptView::IsScreenOpen(core::UIFormId::UIContinueForm))
      << "a timed level offers none";
  host->Quit();
}

// A wall clock that moves with the host's frames, 1/60 s each.
class FrameClock final : public engine::WallClock {
 public:
  std::int64_t UnixMilliseconds() const override {
    // Computed from the total frame count, so the rounding of single frames does not add up: one
    // frame gives 16 ms, but 60 frames give exactly 1000 ms. Without a host the clock stands at
    // its start.
    return m_Start + (m_Host != nullptr ? m_Host->FrameCount() * 1000 / 60 : 0);
  }
  std::int32_t UtcOffsetSeconds(std::int64_t) const override { return 0; }
  // The host needs the clock to be built, so the link back is made afterwards. The pointer is not
  // owned, and the host must be alive whenever the clock is read.
  void Follow(const app::GameHost* host) { m_Host = host; }

 private:
  std::int64_t m_Start = Ms(2026, 5, 10, 12);
  const app::GameHost* m_Host = nullptr;
};

TEST_F(WiredRules, AWonBattleHasItsLengthItsAimSpansAndItsKillsOnTheRecord) {
  test::TempDir data;
  auto clock = std::make_shared<FrameClock>();
  auto host = MakeHost(data, clock, 1);
  clock->Follow(host.get());
  ASSERT_TRUE(host->Boot());
  // Empty means no kill was seen, which is different from a kill that left the queue empty.
  std::optional<std::size_t> queuedAtFirstKill;
  {
    // The block ends the autoplay's life before the results are read and the host quits.
    app::Autoplay autoplay(*host);
    // The limit of 36000 frames is ten minutes at 60 frames a second, so a battle that stalls
    // still ends the loop.
    for (int i = 0; i < 36000 && !autoplay.IsFinished(); ++i) {
      autoplay.BeforeFrame();
      host->Step();
      // Sampled once, in the frame of the first kill, because the queue is empty again by the end
      // of the level.
      if (!queuedAtFirstKill && autoplay.Kills() > 0) {
        queuedAtFirstKill = host->Components().adServices->Stats().TargetQueue.size();
      }
    }
    ASSERT_TRUE(autoplay.Succeeded());
  }
  const auto* levels = FindModule<data::LevelDataModule>();
  EXPECT_GE(levels->GetBattleDuration(), 5.0) << "seconds of the wall clock from the load to the end";
  const auto* gm = FindModule<data::GmDataModule>();
  // Checked first because at() throws for a missing key; 1 is the level the host was started on.
  ASSERT_TRUE(gm->LevelTimeRecords.contains(1));
  const data::LevelTimeRecord& record = gm->LevelTimeRecords.at(1);
  EXPECT_DOUBLE_EQ(record.LevelTime, levels->GetBattleDuration());
  ASSERT_FALSE(record.AimTime.empty()) << "one span per aimed shot";
  for (double span : record.AimTime) {
    EXPECT_GT(span, 0.0);
    EXPECT_LT(span, 60.0);
  }
  ASSERT_TRUE(queuedAtFirstKill.has_value());
  EXPECT_GT(*queuedAtFirstKill, 0u) << "the kill reached today's target queues";
  EXPECT_TRUE(host->Components().adServices->Stats().TargetQueue.empty()) << "emptied when the level ended";
  host->Quit();
}

// Sets an environment variable for the scope (null: unset) and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_Name(name) {
    if (const char* old = std::getenv(name)) {
      // Copied at once, because the pointer from getenv may become invalid when the environment is
      // changed.
      m_Old = old;
    }
    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty m_Old means the variable did not exist, so it is removed again rather than set to an
  // empty string.
  ~ScopedEnv() { m_Old ? setenv(m_Name.c_str(), m_Old->c_str(), 1) : unsetenv(m_Name.c_str()); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_Name;
  std::optional<std::string> m_Old;
};

TEST_F(WiredRules, TheShippedBuildFollowsTheSystemLanguageAndSetsItsResourceVariant) {
  // LC_ALL and LC_MESSAGES take precedence over LANG, so both must be unset for the German value
  // to decide. The guards come before the host, so they are in force while it boots and are undone
  // after it is destroyed.
  ScopedEnv lcAll("LC_ALL", nullptr);
  ScopedEnv lcMessages("LC_MESSAGES", nullptr);
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  test::TempDir data;
  auto host = MakeHost(data, std::make_shared<engine::FixedWallClock>());
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([&] { return AtMenu(*host); }, kMaxFramesToMenu));
  EXPECT_EQ(core::GameManager::Localization()->GetLanguage(), framework::Language::German);
  const framework::ResourceManager& resource = host->Components().resource;
  EXPECT_EQ(resource.GetResourceMode(), framework::ResourceMode::Package) << "a player's build";
  EXPECT_EQ(resource.GetCurrentVariant(), "standard");
  host->Quit();
}

}  // namespace
}  // namespace sniper::scenarios
