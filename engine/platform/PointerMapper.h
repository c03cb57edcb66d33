#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/PointerEvent.h"

namespace sniper::engine::platform {

enum class RawPointerKind : std::uint8_t {
  MouseDown = 0, MouseMove = 1, MouseUp = 2, FingerDown = 3, FingerMove = 4, FingerUp = 5,
};
const char* ToString(RawPointerKind kind);

// One mouse or touch event as the window system reports it, before any mapping.
//   mouse:  position in window points from the top-left corner (whole numbers: pixel indices)
//   finger: position as 0..1 of the window from the top-left corner
struct RawPointerInput {
  RawPointerKind kind = RawPointerKind::MouseDown;
  std::int64_t deviceId = 0;  // the finger id; ignored for the mouse
  glm::vec2 position{0.0f};
  ui::PointerButton button = ui::PointerButton::Left;
};

// Turns mouse and touch input into the game's single finger: the left mouse button or the first
// touch owns the pointer from its press to its release; everything else meanwhile (other fingers,
// the mouse during a touch, hover moves with no button down, other buttons) is dropped.
// Positions come out in drawable pixels from the bottom-left, y up; a mouse row r from the top
// becomes row (height - 1 - r).
class PointerMapper {
 public:
  static constexpr int kPointerId = 0;

  // Window size in points and drawable size in pixels (they differ on high-DPI screens).
  void SetWindowSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
  std::optional<input::PointerEvent> Map(const RawPointerInput& raw, std::int64_t frame);
  // Ends a press the window will not see the end of (focus lost); nothing when up.
  std::optional<input::PointerEvent> Cancel(std::int64_t frame);
  bool IsDown() const { return m_Owner != Owner::None; }

  glm::vec2 ToScreen(const RawPointerInput& raw) const;

 private:
  enum class Owner : std::uint8_t { None = 0, Mouse = 1, Finger = 2 };
  glm::ivec2 m_WindowPoints{1280, 720};
  glm::ivec2 m_DrawablePixels{1280, 720};
  Owner m_Owner = Owner::None;
  std::int64_t m_FingerId = 0;
  glm::vec2 m_LastPosition{0.0f};
};

}  // namespace sniper::engine::platform
