#pragma once

#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace sniper::engine::platform {

struct WindowDesc {
  std::string title = "Sniper";
  int width = 1280;  // window points
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  // Not shown: drawing for screenshots and tests.
  bool hidden = false;
  // SDL's offscreen video driver: a real GL context with no display at all.
  bool offscreen = false;
  bool vsync = true;
};

// A real window (or an offscreen one) with a current OpenGL 3.3 core context, depth and stencil.
// Mouse and touch reach the game as one finger (PointerMapper).
//
// SDL's video part is started once per process and never shut down: unloading the GL driver
// leaks inside the driver, which sanitizer builds would report on every test.
class SdlWindow final : public Window {
 public:
  // Null, with one error logged, when no window or no 3.3 core context can be made.
  static std::unique_ptr<SdlWindow> Open(const WindowDesc& desc);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  const char* GetName() const override { return "sdl"; }
  void SetCallbacks(WindowCallbacks callbacks) override;
  void PollEvents(std::int64_t frame) override;
  int GetWidthPixels() const override;
  int GetHeightPixels() const override;
  bool HasGlContext() const override { return true; }
  void Present() override;
  void ShowError(const std::string& title, const std::string& message) override;
  void MakeCurrent();
  // The video driver in use ("x11", "wayland", "offscreen", ...).
  std::string GetDriverName() const;

 private:
  struct Impl;
  explicit SdlWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

// Whether a display can be reached (DISPLAY or WAYLAND_DISPLAY is set).
bool HasDisplay();

}  // namespace sniper::engine::platform
