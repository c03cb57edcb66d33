#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "core/cipher/StringCipher.h"
#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/progress/SavedDataNodes.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"
#include "tests/scenarios/ScenarioHost.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

constexpr std::int64_t kMaxFramesToMenu = 1200;

// Starts the program on the data folder with its output thrown away; -1 when it could not start.
pid_t StartProgram(const std::vector<std::string>& args, const char* binary = nullptr) {
  std::vector<char*> argv;
  std::string program = binary != nullptr && *binary != '\0' ? binary : SNIPER_BINARY;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int WaitForExit(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) {
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// settings.json, when there is one, is whole JSON: a kill leaves the old file or the new one.
void ExpectSettingsParse(const test::TempDir& data, int round) {
  const auto path = data.Path() / "settings.json";
  if (!std::filesystem::exists(path)) {
    return;
  }
  std::ifstream in(path);
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  EXPECT_FALSE(settings.is_discarded()) << "round " << round << ": settings.json is not whole JSON";
}

// A fresh start reads the saved progress without a damaged record; 0 when it got no store.
std::int32_t ReadProgress(const test::TempDir& data, int round) {
  test::LogCapture log;
  std::int32_t progress = 0;
  {
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = data.Path();
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    app::GameHost host(config);
    EXPECT_TRUE(host.Boot()) << "round " << round;
    EXPECT_TRUE(host.RunUntil([] { return ProgressStore() != nullptr; }, kMaxFramesToMenu))
        << "round " << round;
    if (data::PlayerDataCenter* store = ProgressStore()) {
      progress = store->GetLevelProgress(false, 0);
    }
    host.Quit();
  }
  EXPECT_FALSE(log.Contains("damaged")) << "round " << round;
  EXPECT_EQ(log.ErrorCount(), 0) << "round " << round;
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  return progress;
}

std::vector<std::string> AutoplayArgs(const test::TempDir& data, std::int32_t level) {
  return {"--headless",  "--autoplay", "--start-level", std::to_string(std::max(level, 1)),
          "--log-level", "error",      "--data-dir",    data.Path().string()};
}

// The program is killed outright at moments spread over boot, play and the saves at the level's
// end and at quit; the next start must always find the progress it had, never less. The kill times
// only spread the rounds: the checks hold whenever a kill lands.
TEST(CrashSave, AKillMidRunNeverLosesTheSavedProgress) {
  test::TempDir data;
  // A whole run first, timed, so the kills can be spread over a run's length on this machine.
  const auto started = std::chrono::steady_clock::now();
  const pid_t first = StartProgram(AutoplayArgs(data, 1));
  ASSERT_GT(first, 0);
  ASSERT_EQ(WaitForExit(first), 0);
  const double runMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  ExpectSettingsParse(data, -1);
  std::int32_t highest = ReadProgress(data, -1);
  ASSERT_EQ(highest, 2);
  // Shares of the run: boot, play, and thick around its end, where the level's result and the quit save.
  constexpr double kKillShares[] = {0.15, 0.5, 0.8, 0.9, 0.95, 0.98, 1.02, 1.1};
  // The killed runs replay the timed level: a replay saves again at its end and must not lower the progress.
  int round = 0;
  for (const double share : kKillShares) {
    const pid_t pid = StartProgram(AutoplayArgs(data, 1));
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(share * runMs));
    kill(pid, SIGKILL);
    WaitForExit(pid);
    ExpectSettingsParse(data, round);
    const std::int32_t progress = ReadProgress(data, round);
    EXPECT_GE(progress, highest) << "round " << round << ": the progress went backwards";
    highest = std::max(highest, progress);
    ++round;
  }
  // A run left to finish still moves the progress on from what the killed runs left.
  const pid_t last = StartProgram(AutoplayArgs(data, highest));
  ASSERT_GT(last, 0);
  EXPECT_EQ(WaitForExit(last), 0);
  ExpectSettingsParse(data, round);
  EXPECT_EQ(ReadProgress(data, round), highest + 1);
}

// What a killed run left in the data folder, read without starting the game: whether the
// settings file and its progress record are whole, and the saved level (0: none saved yet).
struct LeftBehind {
  bool whole = true;
  std::string problem;
  std::int32_t level = 0;
};
LeftBehind ReadLeftBehind(const test::TempDir& data) {
  LeftBehind left;
  const auto path = data.Path() / "settings.json";
  if (!std::filesystem::exists(path)) {
    return left;
  }
  std::ifstream in(path);
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  auto torn = [&left](std::string why) {
    left.whole = false;
    left.problem = std::move(why);
    return left;
  };
  if (settings.is_discarded() || !settings.is_object()) {
    return torn("settings.json is not one whole JSON object");
  }
  const auto record = settings.find("PlayerDataCenter");
  if (record == settings.end()) {
    return left;
  }
  std::vector<std::string> problems;
  data::SavedDataNodes::NonTextEntries nonText;
  const data::SavedDataNodes nodes = data::SavedDataNodes::FromJson(*record, problems, nonText);
  if (!problems.empty() || !nonText.names.empty() || !nonText.values.empty() || !nodes.NodeNames ||
      !nodes.NodeValues || nodes.NodeNames->size() != nodes.NodeValues->size()) {
    return torn("the progress record is not whole");
  }
  for (size_t i = 0; i < nodes.NodeNames->size(); ++i) {
    const core::DecryptResult plain = core::StringCipher::Decrypt((*nodes.NodeValues)[i]);
    if (!plain) {
      return torn("the value of " + (*nodes.NodeNames)[i] + " does not decipher");
    }
    if ((*nodes.NodeNames)[i] == "CurLevelIndex") {
      left.level = std::stoi(plain.text);
    }
  }
  return left;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Kills at random moments of autoplayed runs of levels 1 to 3, all on one data folder: a kill may
// land anywhere, boot, play, the level's end, a save. Each run plays a level already reached,
// chosen at random, so the campaign both moves the progress on and replays. The record left behind is always whole and the saved level never goes down.
// SNIPER_KILL_ROUNDS (the suite runs a few) and SNIPER_KILL_SEED choose the campaign;
// SNIPER_KILL_PROGRAM runs another build of the game (a release build makes a long campaign
// faster).
TEST(CrashSave, RandomKillsAcrossTheFirstLevelsNeverTearTheRecordOrLowerTheProgress) {
  const int rounds = EnvInt("SNIPER_KILL_ROUNDS", 6);
  std::mt19937 random(static_cast<std::uint32_t>(EnvInt("SNIPER_KILL_SEED", 1)));
  const char* program = std::getenv("SNIPER_KILL_PROGRAM");
  // Each level played whole first on a folder of its own, timed, so the kills spread over a run's
  // length on this machine.
  double runMs[4] = {};
  {
    test::TempDir timing;
    for (std::int32_t level = 1; level <= 3; ++level) {
      const auto started = std::chrono::steady_clock::now();
      const pid_t whole = StartProgram(AutoplayArgs(timing, level), program);
      ASSERT_GT(whole, 0);
      ASSERT_EQ(WaitForExit(whole), 0);
      runMs[level] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      ASSERT_EQ(ReadLeftBehind(timing).level, level + 1);
    }
  }
  test::TempDir data;
  std::int32_t highest = 0;
  int completed = 0;
  int rewrote = 0;
  int played[4] = {};
  for (int round = 0; round < rounds; ++round) {
    const std::int32_t reached = std::clamp(highest, 1, 3);
    const std::int32_t level = std::uniform_int_distribution<std::int32_t>(1, reached)(random);
    ++played[level];
    const double killMs = std::uniform_real_distribution<double>(0.0, 1.3 * runMs[level])(random);
    const std::string before = ReadText(data.Path() / "settings.json");
    const pid_t pid = StartProgram(AutoplayArgs(data, level), program);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(killMs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    completed += WIFEXITED(status) ? 1 : 0;
    rewrote += ReadText(data.Path() / "settings.json") != before ? 1 : 0;
    const LeftBehind left = ReadLeftBehind(data);
    ASSERT_TRUE(left.whole) << "round " << round << " (level " << level << ", kill at " << killMs
                            << " ms): " << left.problem;
    ASSERT_GE(left.level, highest) << "round " << round << ": the progress went back";
    highest = left.level;
  }
  std::printf("crash-save campaign: %d rounds (levels 1/2/3: %d/%d/%d), %d ran to their end before the kill, "
              "%d rewrote the settings file, saved level %d\n",
              rounds, played[1], played[2], played[3], completed, rewrote, highest);
  // The game itself reads what the campaign left, without a damaged record or any error.
  EXPECT_EQ(ReadProgress(data, rounds), highest);
}

}  // namespace
}  // namespace sniper::scenarios
