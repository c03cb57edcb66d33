#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {

enum class PointerButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };
const char* ToString(PointerButton button);

// The event system's record of one touch, handed to every pointer handler. Positions are
// screen pixels (origin bottom-left, y up), which are also UI world units.
struct PointerEventData {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // since the previous pointer event of this touch
  glm::vec2 pressPosition{0.0f};
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  std::int64_t frame = 0;
  WidgetHandle pointerEnter;    // deepest widget the pointer is over
  WidgetHandle pointerPress;    // widget that took the press
  WidgetHandle pointerDrag;     // widget that takes the drag
  WidgetHandle rawPointerPress; // raycast hit at the press, whether or not it handles it
};

}  // namespace sniper::engine::ui
