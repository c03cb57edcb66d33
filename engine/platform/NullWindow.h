#pragma once

#include <cstdint>

#include "engine/platform/Window.h"

namespace sniper::engine::platform {

// The headless window: a size and nothing to draw on. Tests make it "say" things through the
// Emit* calls, as a real window would during PollEvents.
class NullWindow final : public Window {
 public:
  NullWindow(int widthPixels = 1280, int heightPixels = 720) : m_Width(widthPixels), m_Height(heightPixels) {}

  const char* GetName() const override { return "null"; }
  void SetCallbacks(WindowCallbacks callbacks) override { m_Callbacks = std::move(callbacks); }
  void PollEvents(std::int64_t frame) override { m_LastPollFrame = frame; }
  int GetWidthPixels() const override { return m_Width; }
  int GetHeightPixels() const override { return m_Height; }
  bool HasGlContext() const override { return false; }
  void Present() override { ++m_Presents; }

  void EmitPointer(const input::PointerEvent& event);
  void EmitFocus(bool focused);
  void EmitClose();
  // Ignored (no callback) for sizes below 1.
  void EmitResize(int widthPixels, int heightPixels);

  std::int64_t GetPresentCount() const { return m_Presents; }
  std::int64_t GetLastPollFrame() const { return m_LastPollFrame; }

 private:
  WindowCallbacks m_Callbacks;
  int m_Width;
  int m_Height;
  std::int64_t m_Presents = 0;
  std::int64_t m_LastPollFrame = -1;
};

}  // namespace sniper::engine::platform
