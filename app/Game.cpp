#include "app/Game.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "app/GameScriptView.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptedSession.h"
#include "app/SessionRecorder.h"
#include "app/SessionSummary.h"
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
// An autoplayed level or a script that has not ended after this many frames (ten minutes of game
// time) fails.
constexpr std::int64_t kDefaultAutoplayFrames = 36000;
constexpr double kHeadlessCardAutoCloseSeconds = 1.0;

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

const char* StopName(ScriptPlayer::Stop stop) {
  switch (stop) {
    case ScriptPlayer::Stop::End: return "end";
    case ScriptPlayer::Stop::Until: return "until";
    case ScriptPlayer::Stop::Running: break;
  }
  return "limit";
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

  // A malformed script is bad usage: refused before anything starts.
  std::optional<ScriptedSession> script;
  if (!options.scriptPath.empty()) {
    ScriptParseResult loaded = ScriptedSession::LoadFile(options.scriptPath);
    if (!loaded.ok) {
      std::fprintf(stderr, "sniper: %s\n", loaded.error.c_str());
      return 2;
    }
    script = std::move(loaded.session);
  }

  // The run's wall time, boot included, for the summary.
  engine::platform::MonotonicClock wallClock;
  GameHostConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.resourceMode = options.resourceMode;
  config.remoteConfigUrl = options.remoteConfigUrl;
  config.startLevel = options.startLevel;
  config.startCurrentLevel = options.autoplay;
  config.openGM = options.debugPanel;
  bool windowed = false;
  config.window = OpenWindow(options, windowed);
  if (options.ads == "simulated" || (options.ads.empty() && windowed)) {
    SimulatedPhoneSettings phone;
    phone.seed = options.seed;
    phone.failRate = options.adsFailRate;
    phone.noFillRate = options.adsNoFillRate;
    // Headless there may be nobody to press close: a card that has run out closes itself.
    if (!windowed) {
      phone.autoCloseSeconds = kHeadlessCardAutoCloseSeconds;
    }
    config.phone = phone;
  }
  if (!windowed && !options.screenshotPath.empty() && config.window == nullptr) {
    std::fprintf(stderr, "sniper: --screenshot needs an OpenGL context and none could be made; see the log above\n");
    return 1;
  }
  GameHost host(config);
  if (!host.Boot()) {
    std::fprintf(stderr, "sniper: start-up failed; see the log above\n");
    return 1;
  }

  // Headless, a fault in the game's files ends the run. Windowed, the start-up dialog tells the
  // player and the game runs on until they quit (a level that cannot be played has gone back to
  // the menu); only when that dialog itself is missing does the system's message box say it.
  std::string reportedFatal;
  auto failed = [&]() {
    const std::string fatal = host.FatalError();
    if (fatal.empty() || fatal == reportedFatal) {
      return false;
    }
    std::fprintf(stderr, "sniper: %s\n", fatal.c_str());
    const core::AssetUpdateView* dialog = host.Components().updateView.get();
    if (windowed && dialog != nullptr && dialog->IsVisible()) {
      reportedFatal = fatal;
      return false;
    }
    if (windowed) {
      config.window->ShowError("sniper", "The game cannot go on: some of its files are missing or damaged. "
                                         "Reinstalling the game mends this.\n\n" + fatal);
    }
    host.Quit();
    return true;
  };
  std::unique_ptr<Autoplay> autoplay = options.autoplay ? std::make_unique<Autoplay>(host) : nullptr;
  const bool driven = autoplay != nullptr || script.has_value();
  std::unique_ptr<SessionRecorder> recorder = driven ? std::make_unique<SessionRecorder>() : nullptr;
  GameScriptView scriptView(host);
  std::unique_ptr<ScriptPlayer> player =
      script ? std::make_unique<ScriptPlayer>(std::move(*script), scriptView) : nullptr;
  // The player is the input's pointer source while it lives.
  struct SourceReset {
    engine::input::EventSystem& input;
    ~SourceReset() { input.SetSource(nullptr); }
  } sourceReset{host.Components().input};
  if (player != nullptr) {
    host.Components().input.SetSource(player.get());
  }
  auto autoplayDone = [&autoplay, &recorder, &player] {
    if (recorder != nullptr) {
      recorder->Update();
    }
    if (player != nullptr) {
      return player->CheckStop() != ScriptPlayer::Stop::Running;
    }
    if (autoplay == nullptr) {
      return false;
    }
    autoplay->BeforeFrame();
    return autoplay->IsFinished();
  };
  if (windowed) {
    // Until the window closes (or --frames ran): frames on measured time, one shown per pass.
    // The drivers run once per fixed frame, as headless: what they do must not depend on how
    // many frames a slow pass runs.
    engine::platform::MonotonicClock clock;
    bool done = false;
    auto beforeFrame = [&] {
      done = done || autoplayDone() || (options.frames && host.FrameCount() >= *options.frames);
      return !done;
    };
    while (!done && !g_QuitRequested && !host.IsCloseRequested()) {
      if (host.Advance(clock.Lap(), beforeFrame) == 0 && !done) {
        engine::platform::MonotonicClock::Sleep(0.001);
      }
      if (failed()) {
        return 1;
      }
    }
  } else {
    const std::int64_t frames =
        options.frames.value_or(driven ? kDefaultAutoplayFrames : kDefaultHeadlessFrames);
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
  if (driven) {
    // Both drivers are summed up from what the game announced (bullets fired, kills reported),
    // not from what the driver meant to do.
    SessionSummary summary;
    summary.level = recorder->LevelId();
    summary.result = recorder->ResultName();
    summary.shots = recorder->Shots();
    summary.kills = recorder->Kills();
    summary.killsByKind = recorder->KillsByKind();
    summary.killsByTarget = recorder->KillsByTarget();
    summary.coinsBefore = recorder->CoinsBefore();
    summary.coinsAfter = recorder->CoinsNow();
    summary.continuePrompt = recorder->SawContinuePrompt();
    if (player != nullptr) {
      summary.driver = "script";
      summary.stop = StopName(player->GetStop());
    }
    host.Quit();
    summary.wallSeconds = wallClock.Lap();
    summary.frames = host.FrameCount();
    std::printf("%s\n", FormatSummaryLine(summary).c_str());
    if (!options.summaryJsonPath.empty() && !WriteSummaryJson(options.summaryJsonPath, summary)) {
      std::fprintf(stderr, "sniper: the summary '%s' could not be written\n",
                   options.summaryJsonPath.c_str());
      return 1;
    }
    if (player != nullptr) {
      return player->IsStopped() ? 0 : 1;
    }
    return autoplay->Succeeded() ? 0 : 1;
  }
  host.Quit();
  std::printf("sniper: %lld frames, %.2f s of game time, ended in %s\n", static_cast<long long>(host.FrameCount()),
              host.GameTimeSeconds(), phase.c_str());
  return reportedFatal.empty() ? 0 : 1;
}

}  // namespace sniper::app
