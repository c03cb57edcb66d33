#include "app/Game.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "core/ids/KillKind.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/platform/MonotonicClock.h"
#include "engine/platform/SdlWindow.h"

namespace sniper::app {
namespace {

std::atomic<bool> g_QuitRequested{false};

void OnSignal(int) { g_QuitRequested = true; }

// A headless run with nothing else to stop it ends after this many frames.
constexpr std::int64_t kDefaultHeadlessFrames = 600;
// An autoplayed level that has not ended after this many frames (ten minutes of game time) fails.
constexpr std::int64_t kDefaultAutoplayFrames = 36000;

// A window where a display exists (and --headless is not given); headless with a screenshot asked
// for, an offscreen one on SDL's offscreen driver. Null: plain headless.
std::shared_ptr<engine::platform::Window> OpenWindow(const AppOptions& options, bool& windowed) {
  windowed = !options.headless && engine::platform::HasDisplay();
  engine::platform::WindowDesc desc;
  desc.width = options.windowWidth;
  desc.height = options.windowHeight;
  if (windowed) {
    desc.fullscreen = options.fullscreen;
    if (auto window = engine::platform::SdlWindow::Open(desc)) {
      return window;
    }
    std::fprintf(stderr, "sniper: no window could be opened; running headless\n");
    windowed = false;
  }
  if (options.screenshotPath.empty()) {
    return nullptr;
  }
  desc.hidden = true;
  desc.offscreen = true;
  desc.resizable = false;
  return engine::platform::SdlWindow::Open(desc);
}

// "HeadKill 3, Normal 1"; "none" when no kill was reported.
std::string KillKindList(const Autoplay& autoplay) {
  std::string text;
  for (const auto& [kind, count] : autoplay.KillsByKind()) {
    text += (text.empty() ? "" : ", ") + std::string(core::ToString(kind)) + " " + std::to_string(count);
  }
  return text.empty() ? "none" : text;
}

bool WriteSummaryJson(const std::string& path, const Autoplay& autoplay, double coinsAfter,
                      std::int64_t frames, double wallSeconds) {
  nlohmann::json kinds = nlohmann::json::object();
  for (const auto& [kind, count] : autoplay.KillsByKind()) {
    kinds[core::ToString(kind)] = count;
  }
  const nlohmann::json summary = {
      {"level", autoplay.LevelId()}, {"result", autoplay.ResultName()},
      {"shots", autoplay.Shots()},   {"kills", autoplay.Kills()},
      {"killsByKind", kinds},        {"coinsBefore", autoplay.CoinsBefore()},
      {"coinsAfter", coinsAfter},    {"frames", frames},
      {"wallSeconds", wallSeconds},
  };
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << summary.dump(2) << "\n";
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int RunGame(const AppOptions& options) {
  engine::log::Level level = engine::log::Level::Warn;
  engine::log::ParseLevel(options.logLevel, level);
  engine::log::SetLevel(level);
  if (!options.traceTopics.empty()) {
    engine::trace::EnableList(options.traceTopics);
  }
  // Ctrl-C and a terminate request take the quit path, so progress is saved.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // The run's wall time, boot included, for the autoplay summary.
  engine::platform::MonotonicClock wallClock;
  GameHostConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.resourceMode = options.resourceMode;
  config.remoteConfigUrl = options.remoteConfigUrl;
  config.startLevel = options.startLevel;
  bool windowed = false;
  config.window = OpenWindow(options, windowed);
  if (!windowed && !options.screenshotPath.empty() && config.window == nullptr) {
    std::fprintf(stderr, "sniper: --screenshot needs an OpenGL context and none could be made; see the log above\n");
    return 1;
  }
  GameHost host(config);
  if (!host.Boot()) {
    std::fprintf(stderr, "sniper: start-up failed; see the log above\n");
    return 1;
  }

  auto failed = [&host]() {
    const std::string fatal = host.FatalError();
    if (fatal.empty()) {
      return false;
    }
    std::fprintf(stderr, "sniper: %s\n", fatal.c_str());
    host.Quit();
    return true;
  };
  std::unique_ptr<Autoplay> autoplay = options.autoplay ? std::make_unique<Autoplay>(host) : nullptr;
  auto autoplayDone = [&autoplay] {
    if (autoplay == nullptr) {
      return false;
    }
    autoplay->BeforeFrame();
    return autoplay->IsFinished();
  };
  if (windowed) {
    // Until the window closes (or --frames ran): frames on measured time, one shown per pass.
    engine::platform::MonotonicClock clock;
    while (!g_QuitRequested && !host.IsCloseRequested() && (!options.frames || host.FrameCount() < *options.frames)) {
      if (autoplayDone()) {
        break;
      }
      if (host.Advance(clock.Lap()) == 0) {
        engine::platform::MonotonicClock::Sleep(0.001);
      }
      if (failed()) {
        return 1;
      }
    }
  } else {
    const std::int64_t frames =
        options.frames.value_or(options.autoplay ? kDefaultAutoplayFrames : kDefaultHeadlessFrames);
    for (std::int64_t i = 0; i < frames && !g_QuitRequested && !autoplayDone(); ++i) {
      host.Step();
      if (failed()) {
        return 1;
      }
    }
  }
  if (!options.screenshotPath.empty()) {
    if (!host.WriteScreenshot(options.screenshotPath)) {
      std::fprintf(stderr, "sniper: the screenshot '%s' could not be written\n", options.screenshotPath.c_str());
      host.Quit();
      return 1;
    }
    std::printf("sniper: wrote %s (%dx%d)\n", options.screenshotPath.c_str(), config.window->GetWidthPixels(),
                config.window->GetHeightPixels());
  }
  const std::string phase = host.CurrentProcedureName();
  if (autoplay != nullptr) {
    const double coinsAfter = autoplay->CoinsAfter();
    host.Quit();
    const double wallSeconds = wallClock.Lap();
    const auto frames = static_cast<long long>(host.FrameCount());
    std::printf("sniper: autoplay level %d result %s shots %d kills %d (%s) coins %.0f -> %.0f frames %lld wall %.2f s\n",
                static_cast<int>(autoplay->LevelId()), autoplay->ResultName().c_str(), autoplay->Shots(),
                autoplay->Kills(), KillKindList(*autoplay).c_str(), autoplay->CoinsBefore(), coinsAfter, frames,
                wallSeconds);
    if (!options.summaryJsonPath.empty() &&
        !WriteSummaryJson(options.summaryJsonPath, *autoplay, coinsAfter, frames, wallSeconds)) {
      std::fprintf(stderr, "sniper: the summary '%s' could not be written\n",
                   options.summaryJsonPath.c_str());
      return 1;
    }
    return autoplay->Succeeded() ? 0 : 1;
  }
  host.Quit();
  std::printf("sniper: %lld frames, %.2f s of game time, ended in %s\n", static_cast<long long>(host.FrameCount()),
              host.GameTimeSeconds(), phase.c_str());
  return 0;
}

}  // namespace sniper::app
