#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/SimulatedPhone.h"

namespace sniper::engine {
class Renderer;
class WallClock;
namespace platform {
class Window;
}
}  // namespace sniper::engine

namespace sniper::app {

struct GameHostConfig {
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  // "editor", "package" or "updatable"; empty: what the build record says.
  std::string resourceMode;
  // A level to start as soon as the menu is up, as the home menu's button would; 0: none.
  std::int32_t startLevel = 0;
  // With startLevel 0: start the level the progress is at, as the home menu's play button does.
  bool startCurrentLevel = false;
  // The base component's debug switch: the debug buttons of the hub and the battle screen.
  bool openGM = false;
  // Overrides the configuration's remote configuration address; empty: the configuration's.
  std::string remoteConfigUrl;
  // Null: the system's clock. Tests and replays pass a clock they move themselves.
  std::shared_ptr<engine::WallClock> wallClock;
  // What the game is shown in. Null: headless, with the null renderer. A window with a GL context
  // (SdlWindow, on screen or offscreen) gets the OpenGL renderer; its size is the screen's.
  std::shared_ptr<engine::platform::Window> window;
  // The phone's side: the simulated one with these settings; none: no phone (nothing is ever
  // ready, nothing vibrates).
  std::optional<SimulatedPhoneSettings> phone;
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

  // The windowed loop: delivers the window's events, runs the frames that the measured real time
  // since the last call makes due (FixedStepLoop, catch-up capped) and shows the last one.
  // Returns the number of frames run. beforeFrame runs before each of them; false stops the run.
  int Advance(double measuredSeconds, const std::function<bool()>& beforeFrame = {});
  // The window was asked to close; the caller takes the quit path.
  bool IsCloseRequested() const { return m_CloseRequested; }
  // "null" or "opengl".
  const engine::Renderer& GetRenderer() const;
  // Writes the last frame drawn (the current state when none was) as PNG. False, with one error
  // logged, without an OpenGL renderer or when the file cannot be written.
  bool WriteScreenshot(const std::filesystem::path& path);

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
  // The analytics receivers: the stats recorder's saving and daily reset, the targets' kill
  // statistics and the level runtime's reports.
  void WireAnalytics();
  void LayOutFrame();
  // The target markers' canvas, template and links (before the frame is laid out).
  void StartTargetMarkers();
  void ConnectWindow();
  void PollWindow();
  void Draw();
  // The simulated phone put a full-screen advertisement up (false) or took it down (true): the
  // game goes to the background under it, as an app does on a phone, and comes back.
  void OnPhoneForeground(bool foreground);

  // The entity groups the entity table names, and the screen groups by depth.
  static constexpr const char* kEntityGroups[] = {"Player", "Gun", "Target", "Effect", "Bullet", "Tip"};
  static constexpr const char* kScreenGroups[] = {"Background", "Main", "Top", "Popup", "Tip", "Guide"};

  GameHostConfig m_Config;
  std::unique_ptr<Parts> m_Parts;
  bool m_Booted = false;
  bool m_Quit = false;
  bool m_CloseRequested = false;
  bool m_Focused = true;
  bool m_ShownSinceDraw = false;
  bool m_InAdvance = false;
  float m_TimeScaleBeforeBackground = 1.0f;
  // Set when the home menu's screen did not load: nothing can be played then.
  std::string m_MenuFault;
};

// Where the content lives when no folder is given: next to the program, else the source tree's.
std::filesystem::path DefaultAssetsDir();

}  // namespace sniper::app
