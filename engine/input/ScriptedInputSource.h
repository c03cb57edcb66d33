#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputSource.h"

namespace sniper::engine::input {

// Pointer events stamped with frame numbers, for headless runs and tests.
//
// Script text, one event per line ('#' starts a comment):
//   <frame> down|move|up|cancel <x> <y> [pointerId]
//   <frame> tap <x> <y>                      down at frame, up at frame + 1
//   <frame> drag <x0> <y0> <x1> <y1> <steps> down at frame, <steps> moves, up one frame later
class ScriptedInputSource : public InputSource {
 public:
  void Add(const PointerEvent& event);
  void Press(std::int64_t frame, glm::vec2 position, int pointerId = 0);
  void Move(std::int64_t frame, glm::vec2 position, int pointerId = 0);
  void Release(std::int64_t frame, glm::vec2 position, int pointerId = 0);
  void Tap(std::int64_t frame, glm::vec2 position);
  // Press at startFrame, `steps` evenly spaced moves on the following frames, release one frame
  // after the last move at `to`.
  void Drag(std::int64_t startFrame, glm::vec2 from, glm::vec2 to, int steps);

  // Adds the events of a script; false with "line N: reason" on the first bad line (nothing of
  // the script is added then).
  bool AddScript(std::string_view text, std::string& error);

  void Poll(std::int64_t frame, std::vector<PointerEvent>& out) override;
  int PendingCount() const { return static_cast<int>(m_Events.size() - m_Next); }
  // The frame of the last scripted event (0 when empty).
  std::int64_t LastFrame() const;

 private:
  std::vector<PointerEvent> m_Events;  // kept sorted by frame, stable
  size_t m_Next = 0;
};

}  // namespace sniper::engine::input
