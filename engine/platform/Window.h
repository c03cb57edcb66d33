#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/PointerEvent.h"

namespace sniper::engine::platform {

// What a window tells the game. Every callback runs on the main thread inside PollEvents.
struct WindowCallbacks {
  // One finger: the mouse (left button) or the first touch; positions bottom-left, y up.
  std::function<void(const input::PointerEvent&)> pointer;
  std::function<void(bool focused)> focus;
  // The user asked to close the window.
  std::function<void()> close;
  // The drawable size changed (pixels, which differ from window points on high-DPI screens).
  std::function<void(int widthPixels, int heightPixels)> resize;
  // A key went down or up (not its repeats), by its name ("M", "R", "Left", "Space").
  std::function<void(std::string_view keyName, bool pressed)> key;
};

// The window port: the headless NullWindow is the default; SdlWindow opens a real (or offscreen)
// one with an OpenGL 3.3 core context.
class Window {
 public:
  virtual ~Window() = default;
  virtual const char* GetName() const = 0;
  virtual void SetCallbacks(WindowCallbacks callbacks) = 0;
  // Delivers what happened since the last call; pointer events are stamped with frame.
  virtual void PollEvents(std::int64_t frame) = 0;
  virtual int GetWidthPixels() const = 0;
  virtual int GetHeightPixels() const = 0;
  // Whether an OpenGL context is current for this window (the GL renderer needs one).
  virtual bool HasGlContext() const = 0;
  // Shows the frame just drawn.
  virtual void Present() = 0;
  // A message the player must see when the game cannot show one itself (its own screens are
  // what failed); blocks until it is dismissed. Headless windows have nowhere to show it.
  virtual void ShowError(const std::string& /*title*/, const std::string& /*message*/) {}
};

}  // namespace sniper::engine::platform
