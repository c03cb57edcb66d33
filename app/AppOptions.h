#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sniper::app {

// The program's command line. Every flag is listed by Usage().
struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::string dataDir;  // empty: the user's data folder
  std::uint64_t seed = 1;
  std::string logLevel = "warn";
  std::string traceTopics;
  std::string resourceMode;  // empty: what the build record says
  std::string assetsDir;  // empty: next to the program, else the source tree's assets/
  std::string remoteConfigUrl;  // empty: the configuration's address
  std::int32_t startLevel = 0;  // 0: stay in the menu
  int windowWidth = 1280;  // --window WxH: window points, and the screenshot's pixels headless
  int windowHeight = 720;
  bool fullscreen = false;
  std::string screenshotPath;  // empty: none
  // The built-in player clears the started level; the run ends with the level.
  bool autoplay = false;
  // The developers' debug buttons on the hub and the battle screen (off in a player's build).
  bool debugPanel = false;
  std::string summaryJsonPath;  // empty: none; else the run's summary is also written there as JSON
  // A scripted session (JSON steps, see app/ScriptedSession.h) played through the pointer input.
  std::string scriptPath;
  // The phone's side: "simulated" or "none"; empty: simulated in a window, none headless (so a
  // headless run stays the same run every time unless it asks for the simulation).
  std::string ads;
  double adsFailRate = 0.0;    // the simulated side's share of failing loads and shows
  double adsNoFillRate = 0.0;  // and of loads that find nothing
};

struct ParseResult {
  bool ok = false;
  std::string error;
  AppOptions options;
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string Usage();

}  // namespace sniper::app
