#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/ui/PointerEventData.h"

namespace sniper::engine::input {

enum class PointerPhase : std::uint8_t { Down = 0, Move = 1, Up = 2, Cancel = 3 };
const char* ToString(PointerPhase phase);

// One raw touch or mouse event as the window (or a script) reports it. Positions are screen pixels
// with the origin at the bottom-left, y up: a window source flips the y of its events.
struct PointerEvent {
  std::int64_t frame = 0;  // the frame whose Input stage takes it
  PointerPhase phase = PointerPhase::Down;
  int pointerId = 0;
  glm::vec2 position{0.0f};
  ui::PointerButton button = ui::PointerButton::Left;
};

}  // namespace sniper::engine::input
