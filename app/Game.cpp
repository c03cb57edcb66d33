#include "app/Game.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"

namespace sniper::app {
namespace {

std::atomic<bool> g_QuitRequested{false};

void OnSignal(int) { g_QuitRequested = true; }

// A headless run with nothing else to stop it ends after this many frames.
constexpr std::int64_t kDefaultHeadlessFrames = 600;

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

  GameHostConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.resourceMode = options.resourceMode;
  config.remoteConfigUrl = options.remoteConfigUrl;
  GameHost host(config);
  if (!host.Boot()) {
    std::fprintf(stderr, "sniper: start-up failed; see the log above\n");
    return 1;
  }

  const std::int64_t frames = options.frames.value_or(kDefaultHeadlessFrames);
  for (std::int64_t i = 0; i < frames && !g_QuitRequested; ++i) {
    host.Step();
    const std::string fatal = host.FatalError();
    if (!fatal.empty()) {
      std::fprintf(stderr, "sniper: %s\n", fatal.c_str());
      host.Quit();
      return 1;
    }
  }
  const std::string phase = host.CurrentProcedureName();
  host.Quit();
  std::printf("sniper: %lld frames, %.2f s of game time, ended in %s\n", static_cast<long long>(host.FrameCount()),
              host.GameTimeSeconds(), phase.c_str());
  return 0;
}

}  // namespace sniper::app
