#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/PointerEvent.h"

namespace sniper::engine::input {

// Where pointer events come from: a script headless, the window when there is one. The window's
// source is written with the windowed renderer; it only has to append the frame's events here.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events due at this frame (and any earlier ones not yet handed out), in order.
  virtual void Poll(std::int64_t frame, std::vector<PointerEvent>& out) = 0;
};

}  // namespace sniper::engine::input
