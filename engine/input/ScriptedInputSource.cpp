/*
 * Builds a queue of pointer events ordered by frame and hands them out as their frames come due.
 * The gesture helpers and the script parser all end in Add, which places an event in the pending
 * part of m_Events, and Poll then walks m_Next over that part. Delivered events stay in the vector
 * in front of m_Next, so the index alone separates handed-out events from pending ones.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <sstream>

namespace sniper::engine::input {

const char* ToString(PointerPhase phase) {
  switch (phase) {
    case PointerPhase::Down: return "Down";
    case PointerPhase::Move: return "Move";
    case PointerPhase::Up: return "Up";
    case PointerPhase::Cancel: return "Cancel";
  }
  return "Unknown";
}

void ScriptedInputSource::Add(const PointerEvent& event) {
  // Keep the undelivered part ordered by frame; equal frames keep insertion order.
  auto it = std::upper_bound(m_Events.begin() + static_cast<std::ptrdiff_t>(m_Next), m_Events.end(), event.frame,
                             [](std::int64_t frame, const PointerEvent& e) { return frame < e.frame; });
  // The search starts at m_Next, so nothing is inserted among delivered events and the index stays
  // right. With pending frames 3, 5, 5, 8, a new event for 5 lands just before the 8.
  m_Events.insert(it, event);
}

void ScriptedInputSource::Press(std::int64_t frame, glm::vec2 position, int pointerId) {
  Add({frame, PointerPhase::Down, pointerId, position, ui::PointerButton::Left});
}
void ScriptedInputSource::Move(std::int64_t frame, glm::vec2 position, int pointerId) {
  Add({frame, PointerPhase::Move, pointerId, position, ui::PointerButton::Left});
}
void ScriptedInputSource::Release(std::int64_t frame, glm::vec2 position, int pointerId) {
  Add({frame, PointerPhase::Up, pointerId, position, ui::PointerButton::Left});
}

void ScriptedInputSource::Tap(std::int64_t frame, glm::vec2 position) {
  Press(frame, position);
  Release(frame + 1, position);
}

void ScriptedInputSource::Drag(std::int64_t startFrame, glm::vec2 from, glm::vec2 to, int steps) {
  Press(startFrame, from);
  // At least one move is made, which also keeps the division below from dividing by zero. From x 0
  // to 100 at frame 10 with 4 steps: press at 10, moves to 25, 50, 75 and 100 at frames 11 to 14,
  // release at 15.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Move(startFrame + i, from + (to - from) * t);
  }
  Release(startFrame + steps + 1, to);
}

bool ScriptedInputSource::AddScript(std::string_view text, std::string& error) {
  // Lines are collected in a separate source, so an error return halfway leaves this one
  // untouched.
  ScriptedInputSource parsed;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) {
      line.resize(hash);
    }
    std::istringstream in(line);
    std::int64_t frame = 0;
    std::string verb;
    if (!(in >> frame)) {
      // No number could be read: a blank or comment-only line is skipped, anything else is an
      // error.
      if (line.find_first_not_of(" \t\r") == std::string::npos) {
        continue;
      }
      error = "line " + std::to_string(number) + ": expected a frame number";
      return false;
    }
    if (frame < 0 || !(in >> verb)) {
      error = "line " + std::to_string(number) + ": expected a non-negative frame and an event";
      return false;
    }
    float x = 0.0f;
    float y = 0.0f;
    if (!(in >> x >> y)) {
      error = "line " + std::to_string(number) + ": expected x and y";
      return false;
    }
    if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") {
      // The id is optional; when none follows, the event belongs to pointer 0.
      int id = 0;
      in >> id;
      const PointerPhase phase = verb == "down"   ? PointerPhase::Down
                                 : verb == "move" ? PointerPhase::Move
                                 : verb == "up"   ? PointerPhase::Up
                                                  : PointerPhase::Cancel;
      parsed.Add({frame, phase, id, {x, y}, ui::PointerButton::Left});
    } else if (verb == "tap") {
      parsed.Tap(frame, {x, y});
    } else if (verb == "drag") {
      float x1 = 0.0f;
      float y1 = 0.0f;
      int steps = 0;
      if (!(in >> x1 >> y1 >> steps) || steps < 1) {
        error = "line " + std::to_string(number) + ": drag expects x0 y0 x1 y1 steps (steps >= 1)";
        return false;
      }
      parsed.Drag(frame, {x, y}, {x1, y1}, steps);
    } else {
      error = "line " + std::to_string(number) + ": unknown event '" + verb + "'";
      return false;
    }
  }
  // The parsed events are already in frame order, and Add puts each behind pending events of the
  // same frame.
  for (const auto& e : parsed.m_Events) {
    Add(e);
  }
  return true;
}

void ScriptedInputSource::Poll(std::int64_t frame, std::vector<PointerEvent>& out) {
  // Stopping at the first later frame is enough because Add keeps the pending part sorted.
  while (m_Next < m_Events.size() && m_Events[m_Next].frame <= frame) {
    out.push_back(m_Events[m_Next]);
    ++m_Next;
  }
}

// Delivered events count too, so draining the queue does not change the answer.
std::int64_t ScriptedInputSource::LastFrame() const { return m_Events.empty() ? 0 : m_Events.back().frame; }

}  // namespace sniper::engine::input
