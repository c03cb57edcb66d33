#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sniper::engine {
class WallClock;
}

namespace sniper::app {

struct GameHostConfig {
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  // "editor", "package" or "updatable"; empty: what the build record says.
  std::string resourceMode;
  // Overrides the configuration's remote configuration address; empty: the configuration's.
  std::string remoteConfigUrl;
  // Null: the system's clock. Tests and replays pass a clock they move themselves.
  std::shared_ptr<engine::WallClock> wallClock;
};

// The composition root: creates every engine, framework and game component, fills the game
// manager's registry, lays out the frame (engine/loop/FrameStage.h) and starts the procedures.
// One host at a time per process: the registry is static. Headless it reads no clock; Step runs
// one 1/60 s frame.
class GameHost {
 public:
  explicit GameHost(GameHostConfig config);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Registers the components and enters the launch phase. False when start-up failed.
  bool Boot();
  void Step();
  // Steps until the condition holds (checked after each frame) or maxFrames ran; true when it held.
  bool RunUntil(const std::function<bool()>& condition, std::int64_t maxFrames);
  // Runs the quit path: progress saved, procedures left.
  void Quit();

  std::int64_t FrameCount() const;
  double GameTimeSeconds() const;
  // Why the start road stopped (one message naming the asset), or "" while it is sound.
  std::string FatalError() const;
  // The current procedure's name, or "" before Boot.
  std::string CurrentProcedureName() const;

  struct Parts;
  Parts& Components() { return *m_Parts; }

 private:
  void ConfigureFramework();
  void WireDataModules();
  void LayOutFrame();

  // The entity groups the entity table names, and the screen groups by depth.
  static constexpr const char* kEntityGroups[] = {"Player", "Gun", "Target", "Effect", "Bullet", "Tip"};
  static constexpr const char* kScreenGroups[] = {"Background", "Main", "Top", "Popup", "Tip", "Guide"};

  GameHostConfig m_Config;
  std::unique_ptr<Parts> m_Parts;
  bool m_Booted = false;
  bool m_Quit = false;
};

// Where the content lives when no folder is given: next to the program, else the source tree's.
std::filesystem::path DefaultAssetsDir();

}  // namespace sniper::app
