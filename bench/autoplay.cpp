#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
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

}  // namespace
