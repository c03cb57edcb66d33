#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

// Twenty minutes of game time: far beyond what the first levels take.
constexpr std::int64_t kMaxFrames = 72000;
constexpr std::int64_t kMaxFramesToMenu = 1200;

data::PlayerDataCenter* ProgressStore() {
  data::DataComponent* modules = core::GameManager::DataModules();
  auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  return levels != nullptr ? data::FindProgressStore(*levels) : nullptr;
}

// startLevel 0 with startCurrentLevel: the level the progress is at, as the menu's play button.
std::unique_ptr<app::GameHost> MakeHost(const test::TempDir& data, int startLevel, bool startCurrentLevel = false) {
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = startLevel;
  config.startCurrentLevel = startCurrentLevel;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  return std::make_unique<app::GameHost>(config);
}

struct PlayedLevel {
  std::string result;
  int shots = 0;
  int kills = 0;
  double coinsBefore = 0.0;
  double coinsAfter = 0.0;
  std::int32_t progressAfter = 0;
  std::int64_t frames = 0;
};

// Autoplays one level on the data folder and quits (which saves), as `--autoplay` does. With
// passSeconds, it runs as the windowed loop does: each pass feeds the next measured duration of
// the list (round and round), and a slow pass runs several frames.
PlayedLevel Play(const test::TempDir& data, int levelId, const std::vector<double>& passSeconds = {}) {
  PlayedLevel played;
  std::unique_ptr<app::GameHost> host = MakeHost(data, levelId);
  if (!host->Boot()) {
    ADD_FAILURE() << "boot failed: " << host->FatalError();
    return played;
  }
  app::Autoplay autoplay(*host);
  if (passSeconds.empty()) {
    // As the program's headless loop: the player acts, and a frame runs unless it is done.
    for (std::int64_t i = 0; i < kMaxFrames && host->FatalError().empty(); ++i) {
      autoplay.BeforeFrame();
      if (autoplay.IsFinished()) {
        break;
      }
      host->Step();
    }
  } else {
    bool done = false;
    auto beforeFrame = [&] {
      if (!done) {
        autoplay.BeforeFrame();
        done = autoplay.IsFinished();
      }
      return !done;
    };
    for (std::size_t pass = 0; !done && host->FrameCount() < kMaxFrames && host->FatalError().empty(); ++pass) {
      host->Advance(passSeconds[pass % passSeconds.size()], beforeFrame);
    }
  }
  played.frames = host->FrameCount();
  played.result = autoplay.ResultName();
  played.shots = autoplay.Shots();
  played.kills = autoplay.Kills();
  played.coinsBefore = autoplay.CoinsBefore();
  played.coinsAfter = autoplay.CoinsAfter();
  if (data::PlayerDataCenter* store = ProgressStore()) {
    played.progressAfter = store->GetLevelProgress(false, 0);
  }
  EXPECT_EQ(autoplay.LevelId(), levelId);
  host->Quit();
  return played;
}

class Autoplay : public ::testing::Test {
 protected:
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

TEST_F(Autoplay, TheFirstLevelIsClearedAndTheNextRunStartsAtTheSecond) {
  test::LogCapture log;
  test::TempDir data;
  const PlayedLevel first = Play(data, 1);
  EXPECT_EQ(first.result, "Success");
  EXPECT_GT(first.shots, 0);
  EXPECT_EQ(first.kills, first.shots) << "every shot aimed at a head kills";
  EXPECT_GT(first.coinsAfter, first.coinsBefore) << "the result screen's coins landed on the coin bar";
  EXPECT_EQ(first.progressAfter, 2);

  // A new start on the same folder reads the saved progress and plays the second level.
  {
    std::unique_ptr<app::GameHost> host = MakeHost(data, 0);
    ASSERT_TRUE(host->Boot());
    ASSERT_TRUE(host->RunUntil([] { return ProgressStore() != nullptr; }, kMaxFramesToMenu));
    EXPECT_EQ(ProgressStore()->GetLevelProgress(false, 0), 2);
    EXPECT_GE(ProgressStore()->GetCoinsOrZero(), first.coinsAfter);
    host->Quit();
  }
  const PlayedLevel second = Play(data, 2);
  EXPECT_EQ(second.result, "Success");
  EXPECT_GE(second.coinsBefore, first.coinsAfter) << "the coins were saved";
  EXPECT_GT(second.coinsAfter, second.coinsBefore);
  EXPECT_EQ(second.progressAfter, 3);
  EXPECT_EQ(log.ErrorCount(), 0);
}

// The content is winnable: every level falls to a player who only aims at heads.
class AutoplayEveryLevel : public Autoplay, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayEveryLevel, EndsInSuccess) {
  test::LogCapture log;
  test::TempDir data;
  const PlayedLevel played = Play(data, GetParam());
  EXPECT_EQ(played.result, "Success") << "level " << GetParam();
  EXPECT_EQ(played.progressAfter, GetParam() + 1);
}

// The windowed loop plays the same game however slow and uneven its passes are: the built-in
// player acts once per fixed frame, not once per pass.
TEST_F(Autoplay, SlowAndUnevenPassesPlayTheSameLevel) {
  test::TempDir stepped;
  test::TempDir windowed;
  const PlayedLevel reference = Play(stepped, 1);
  const PlayedLevel slow = Play(windowed, 1, {0.07, 0.004, 0.031, 0.09, 0.012, 0.05});
  EXPECT_EQ(slow.result, "Success");
  EXPECT_EQ(slow.shots, reference.shots);
  EXPECT_EQ(slow.kills, reference.kills);
  EXPECT_EQ(slow.frames, reference.frames);
  EXPECT_DOUBLE_EQ(slow.coinsAfter, reference.coinsAfter);
}

// A replay of an earlier level keeps the furthest level reached; the menu's play then opens it.
TEST_F(Autoplay, AReplayNeverMovesTheSavedLevelBack) {
  test::TempDir data;
  for (int levelId = 1; levelId <= 3; ++levelId) {
    ASSERT_EQ(Play(data, levelId).result, "Success") << "level " << levelId;
  }
  const PlayedLevel replay = Play(data, 1);
  EXPECT_EQ(replay.result, "Success");
  EXPECT_EQ(replay.progressAfter, 4);

  std::unique_ptr<app::GameHost> host = MakeHost(data, 0, true);
  ASSERT_TRUE(host->Boot());
  auto levels = []() -> data::LevelDataModule* {
    data::DataComponent* modules = core::GameManager::DataModules();
    return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  };
  ASSERT_TRUE(host->RunUntil([&] { return levels() != nullptr && levels()->IsLevelRunning(); }, kMaxFramesToMenu));
  EXPECT_EQ(levels()->GetRunningLevelId(), 4);
  host->Quit();
}

INSTANTIATE_TEST_SUITE_P(Content, AutoplayEveryLevel, ::testing::Range(3, 29));

}  // namespace
}  // namespace sniper::scenarios
