/*
 * Runs the built program as a child process on a script of missed shots and checks its exit code,
 * its output and the JSON summary it writes. The expected number of shots is read first, from a
 * game booted inside the test process, so the check follows the level table instead of a fixed
 * number. The two games use separate temporary folders.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"

namespace sniper::scenarios {
namespace {

constexpr std::int64_t kMaxFramesToMenu = 1200;

// Standard error is folded into the output so the caller can search both. The pipe is read to its
// end before pclose collects the status; lines longer than the buffer arrive in pieces and are
// joined. A child that exits with 3 gives 3, while a failed popen or a child ended by a signal
// gives -1.
std::string RunProgram(const std::string& args, int& exitCode) {
  const std::string command = std::string(SNIPER_BINARY) + " " + args + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// The level's magazine as the game's own level table gives it.
int DefaultBullets(int levelId) {
  test::TempDir data;
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  app::GameHost host(config);
  if (!host.Boot()) {
    // ADD_FAILURE with a return stands in for ASSERT, which cannot be used in a function that
    // returns a value. The -1 then stops the caller at its own check.
    ADD_FAILURE() << "boot failed: " << host.FatalError();
    return -1;
  }
  auto levels = [] {
    data::DataComponent* modules = core::GameManager::DataModules();
    return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  };
  // Waits for the level's own row, not just the module, so the reads below need no null checks.
  if (!host.RunUntil([&] { return levels() != nullptr && levels()->GetLevelInfo(levelId) != nullptr; },
                     kMaxFramesToMenu)) {
    ADD_FAILURE() << "no level table";
    return -1;
  }
  const int bullets = levels()->GetLevelInfo(levelId)->GetDefaultBulletCount();
  // Zero already counts as timed; only a negative time means the level has no clock.
  const bool timed = levels()->GetLevelInfo(levelId)->GetLevelTime() >= 0.0f;
  EXPECT_FALSE(timed) << "a timed level would end on its clock, not on its bullets";
  // The count was copied out beforehand, since the table belongs to the running game.
  host.Quit();
  // The screen size is static state that outlives the host, so it is put back for whatever runs
  // next in this process.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  return bullets;
}

// A player who opens the scope and fires every bullet at the empty sky. With no target down the
// level's progress is 0, below the share that earns the offer to continue, so the last miss
// fails the level outright instead of opening the continue screen.
TEST(ScriptedSession, EveryBulletMissedFailsTheFirstLevel) {
  // A progress of 0 lies below the ratio only while the ratio is positive, so changing it to 0
  // stops the build here.
  static_assert(data::LevelDataModule::kContinueProgressRatio > 0.0f);
  const int bullets = DefaultBullets(1);
  ASSERT_GT(bullets, 0);

  test::TempDir data;
  const std::string json = (data.Path() / "summary.json").string();
  const std::string script = (test::TestDataDir() / "scripts" / "level1-all-miss.json").string();
  int code = -1;
  const std::string out = RunProgram("--headless --start-level 1 --script " + script + " --summary-json " +
                                         json + " --data-dir " + (data.Path() / "save").string(),
                                     code);
  EXPECT_EQ(code, 0) << "the script reached its until condition\n" << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
  std::ifstream in(json);
  // With exceptions turned off, a missing or broken file yields a discarded value, which fails the
  // is_object check and prints the program's output.
  const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << out;
  // The fallbacks are chosen to fail: a missing shot count reads -1, a missing prompt flag reads
  // true, and two missing coin balances read -1 and -2, which differ.
  EXPECT_EQ(summary.value("driver", ""), "script");
  EXPECT_EQ(summary.value("stop", ""), "until");
  EXPECT_EQ(summary.value("level", 0), 1);
  EXPECT_EQ(summary.value("shots", -1), bullets) << out;
  EXPECT_EQ(summary.value("kills", -1), 0) << out;
  EXPECT_EQ(summary.value("result", ""), "Fail") << out;
  EXPECT_FALSE(summary.value("continuePrompt", true)) << out;
  EXPECT_EQ(summary.value("coinsAfter", -1.0), summary.value("coinsBefore", -2.0));
  EXPECT_NE(
      out.find("sniper: script level 1 result Fail shots " + std::to_string(bullets) + " kills 0 (none)"),
      std::string::npos)
      << out;
}

}  // namespace
}  // namespace sniper::scenarios
