#include "app/Game.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/time/Time.h"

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
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  engine::Time time;
  engine::FrameScheduler scheduler(time);
  scheduler.Add(engine::FrameStage::Input, "frame-trace", [](const engine::FrameContext& frame) {
    if (engine::trace::IsOn("frames")) {
      engine::trace::Write("frames", fmt::format("frame {} game {:.4f} real {:.4f}", frame.time->FrameCount(),
                                                 frame.time->GameTime(), frame.time->RealTimeSinceStartup()));
    }
  });

  const std::int64_t frames = options.frames.value_or(kDefaultHeadlessFrames);
  for (std::int64_t i = 0; i < frames && !g_QuitRequested; ++i) {
    scheduler.Step();
  }
  std::printf("sniper: headless run of %lld frames, %.2f s of game time\n",
              static_cast<long long>(time.FrameCount()), time.GameTime());
  return 0;
}

}  // namespace sniper::app
