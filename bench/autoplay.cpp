#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "engine/time/WallClock.h"

namespace {

using namespace sniper;

// Ten minutes of game time: a level that has not ended by then counts as a failed run.
constexpr std::int64_t kMaxFrames = 36000;

// The first level autoplayed headless from its first frame to its result; boot and quit are not
// timed. "frames_per_second" is frames per wall second, so the simulation's speed as a multiple of
// real time is that over 60.
void BM_AutoplayFirstLevel(benchmark::State& state) {
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("sniper-bench-autoplay-" + std::to_string(getpid()));
  std::int64_t frames = 0;
  bool failed = false;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    app::GameHostConfig config;
    config.assetsDir = std::filesystem::path(SNIPER_SOURCE_DIR) / "assets";
    config.dataDir = dataDir;
    config.startLevel = 1;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    auto host = std::make_unique<app::GameHost>(config);
    if (!host->Boot()) {
      state.SkipWithError("boot failed");
      break;
    }
    auto autoplay = std::make_unique<app::Autoplay>(*host);
    const std::int64_t framesBefore = host->FrameCount();
    state.ResumeTiming();
    for (std::int64_t i = 0; i < kMaxFrames && !autoplay->IsFinished() && host->FatalError().empty(); ++i) {
      autoplay->BeforeFrame();
      host->Step();
    }
    state.PauseTiming();
    frames += host->FrameCount() - framesBefore;
    failed = failed || !autoplay->Succeeded();
    host->Quit();
    autoplay.reset();
    host.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
  if (failed) {
    state.SkipWithError("the level did not end in Success");
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayFirstLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The levels of the content: the rows of the level table.
int LevelCount() {
  std::ifstream table(std::filesystem::path(SNIPER_SOURCE_DIR) / "assets" / "tables" / "Level.txt");
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    rows += !line.empty() && line.front() != '#' ? 1 : 0;
  }
  return rows;
}

// Every level autoplayed headless one after another, each on a fresh data folder, boot and quit
// included. "times_real_time" is the game's frames at 1/60 s over the wall time.
void BM_AutoplayEveryLevel(benchmark::State& state) {
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("sniper-bench-every-level-" + std::to_string(getpid()));
  std::int64_t frames = 0;
  int failed = 0;
  const int levelCount = LevelCount();
  for (auto _ : state) {
    for (int level = 1; level <= levelCount; ++level) {
      state.PauseTiming();
      std::filesystem::remove_all(dataDir);
      std::filesystem::create_directories(dataDir);
      state.ResumeTiming();
      app::GameHostConfig config;
      config.assetsDir = std::filesystem::path(SNIPER_SOURCE_DIR) / "assets";
      config.dataDir = dataDir;
      config.startLevel = level;
      config.wallClock = std::make_shared<engine::FixedWallClock>();
      auto host = std::make_unique<app::GameHost>(config);
      if (!host->Boot()) {
        ++failed;
        continue;
      }
      auto autoplay = std::make_unique<app::Autoplay>(*host);
      for (std::int64_t i = 0; i < kMaxFrames && !autoplay->IsFinished() && host->FatalError().empty(); ++i) {
        autoplay->BeforeFrame();
        host->Step();
      }
      frames += host->FrameCount();
      failed += autoplay->Succeeded() ? 0 : 1;
      host->Quit();
      autoplay.reset();
      host.reset();
    }
  }
  std::filesystem::remove_all(dataDir);
  if (failed > 0) {
    state.SkipWithError("a level did not end in Success");
  }
  state.counters["game_seconds"] = static_cast<double>(frames) / 60.0 / static_cast<double>(state.iterations());
  state.counters["times_real_time"] =
      benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayEveryLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
