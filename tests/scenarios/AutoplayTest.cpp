#include <gtest/gtest.h>

#include <memory>
#include <string>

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

std::unique_ptr<app::GameHost> MakeHost(const test::TempDir& data, int startLevel) {
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = startLevel;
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
};

// Autoplays one level on the data folder and quits (which saves), as `--autoplay` does.
PlayedLevel Play(const test::TempDir& data, int levelId) {
  PlayedLevel played;
  std::unique_ptr<app::GameHost> host = MakeHost(data, levelId);
  if (!host->Boot()) {
    ADD_FAILURE() << "boot failed: " << host->FatalError();
    return played;
  }
  app::Autoplay autoplay(*host);
  for (std::int64_t i = 0; i < kMaxFrames && !autoplay.IsFinished() && host->FatalError().empty(); ++i) {
    autoplay.BeforeFrame();
    host->Step();
  }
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

INSTANTIATE_TEST_SUITE_P(Content, AutoplayEveryLevel, ::testing::Range(3, 25));

}  // namespace
}  // namespace sniper::scenarios
