/*
 * Reduces mouse and touch input to one pointer by keeping a single owner: a press claims the
 * pointer when it is free, and until it is let go only the owner's moves and release get through.
 * Map converts positions with ToScreen, using the sizes from the last SetWindowSize, and remembers
 * the last one it delivered. Cancel reuses that position, since it has no input of its own.
 */
#include "engine/platform/PointerMapper.h"

#include <algorithm>

#include <glm/common.hpp>

namespace sniper::engine::platform {

const char* ToString(RawPointerKind kind) {
  switch (kind) {
    case RawPointerKind::MouseDown: return "MouseDown";
    case RawPointerKind::MouseMove: return "MouseMove";
    case RawPointerKind::MouseUp: return "MouseUp";
    case RawPointerKind::FingerDown: return "FingerDown";
    case RawPointerKind::FingerMove: return "FingerMove";
    case RawPointerKind::FingerUp: return "FingerUp";
  }
  return "Unknown";
}

void PointerMapper::SetWindowSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
  // Kept at 1 or more because ToScreen divides by the window size.
  m_WindowPoints = glm::max(windowPoints, glm::ivec2(1));
  m_DrawablePixels = glm::max(drawablePixels, glm::ivec2(1));
}

glm::vec2 PointerMapper::ToScreen(const RawPointerInput& raw) const {
  const glm::vec2 pixels(m_DrawablePixels);
  switch (raw.kind) {
    case RawPointerKind::FingerDown:
    case RawPointerKind::FingerMove:
    case RawPointerKind::FingerUp:
      return {raw.position.x * pixels.x, (1.0f - raw.position.y) * pixels.y};
    default: {
      const glm::vec2 scale = pixels / glm::vec2(m_WindowPoints);
      // The row is flipped in points and scaled afterwards: with 720 points and 1440 pixels, row 0
      // becomes 719 * 2 = 1438 and row 719 becomes 0.
      return {raw.position.x * scale.x, (static_cast<float>(m_WindowPoints.y) - 1.0f - raw.position.y) * scale.y};
    }
  }
}

std::optional<input::PointerEvent> PointerMapper::Map(const RawPointerInput& raw, std::int64_t frame) {
  const bool mouse = raw.kind == RawPointerKind::MouseDown || raw.kind == RawPointerKind::MouseMove ||
                     raw.kind == RawPointerKind::MouseUp;
  if (mouse && raw.button != ui::PointerButton::Left && raw.kind != RawPointerKind::MouseMove) {
    return std::nullopt;
  }
  // For a finger the id must match too, so a second finger can neither move nor release the first
  // one's press.
  const bool owns = mouse ? m_Owner == Owner::Mouse : (m_Owner == Owner::Finger && raw.deviceId == m_FingerId);
  input::PointerEvent event;
  event.frame = frame;
  event.pointerId = kPointerId;
  event.button = ui::PointerButton::Left;
  event.position = ToScreen(raw);
  switch (raw.kind) {
    case RawPointerKind::MouseDown:
    case RawPointerKind::FingerDown:
      if (m_Owner != Owner::None) {
        return std::nullopt;
      }
      m_Owner = mouse ? Owner::Mouse : Owner::Finger;
      m_FingerId = raw.deviceId;
      event.phase = input::PointerPhase::Down;
      break;
    case RawPointerKind::MouseMove:
    case RawPointerKind::FingerMove:
      if (!owns || event.position == m_LastPosition) {
        return std::nullopt;
      }
      event.phase = input::PointerPhase::Move;
      break;
    case RawPointerKind::MouseUp:
    case RawPointerKind::FingerUp:
      if (!owns) {
        return std::nullopt;
      }
      m_Owner = Owner::None;
      event.phase = input::PointerPhase::Up;
      break;
  }
  m_LastPosition = event.position;
  return event;
}

std::optional<input::PointerEvent> PointerMapper::Cancel(std::int64_t frame) {
  if (m_Owner == Owner::None) {
    return std::nullopt;
  }
  // With the owner cleared, a late release of the cancelled press finds no owner and Map drops it.
  m_Owner = Owner::None;
  input::PointerEvent event;
  event.frame = frame;
  event.pointerId = kPointerId;
  event.phase = input::PointerPhase::Cancel;
  event.position = m_LastPosition;
  return event;
}

}  // namespace sniper::engine::platform
