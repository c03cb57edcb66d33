/*
 * Turns a session's steps into pointer events, one Poll per frame. A step waits for its due frame
 * and its condition, then Begin plays it; Continue finishes a tap or a longer drag on later polls.
 * Steps run strictly in order through m_Next, timed by the session's own frame count, not by the
 * frame number stamped on the events. CheckStop latches the reason to stop, after which Poll sends
 * nothing and only counts.
 */
#include "app/ScriptPlayer.h"

namespace sniper::app {

using engine::input::PointerEvent;
using engine::input::PointerPhase;

const char* ToString(ScriptPlayer::Stop stop) {
  switch (stop) {
    case ScriptPlayer::Stop::Running:
      return "Running";
    case ScriptPlayer::Stop::End:
      return "End";
    case ScriptPlayer::Stop::Until:
      return "Until";
  }
  return "Unknown";
}

ScriptPlayer::ScriptPlayer(ScriptedSession session, const IScriptView& view)
    : m_Session(std::move(session)), m_View(view) {}

// Poll asks before it counts the current frame, so a step's frames:3 first holds on session frame
// 3. CheckStop asks after the count, so an until of frames:3 stops after three polls.
bool ScriptPlayer::Holds(const ScriptCondition& condition) const {
  if (condition.kind == ScriptCondition::Kind::Frames) {
    return m_FramesRun >= condition.frames;
  }
  return m_View.Holds(condition);
}

glm::vec2 ScriptPlayer::Resolve(const ScriptPoint& point) const {
  switch (point.anchor) {
    case ScriptPoint::Anchor::Aim:
      return m_View.AimPoint();
    case ScriptPoint::Anchor::Center:
      return m_View.ScreenSize() * 0.5f;
    case ScriptPoint::Anchor::None:
      break;
  }
  return m_Session.IsRelative() ? point.position * m_View.ScreenSize() : point.position;
}

void ScriptPlayer::Emit(std::int64_t frame, PointerPhase phase, glm::vec2 position,
                        std::vector<PointerEvent>& out) {
  PointerEvent event;
  event.frame = frame;
  event.phase = phase;
  event.position = position;
  out.push_back(event);
  m_Pointer = position;
}

bool ScriptPlayer::Begin(const ScriptStep& step, std::int64_t frame, std::vector<PointerEvent>& out) {
  // Down, Tap and Drag dereference step.point unchecked, so their steps must carry one, as the
  // session parser ensures.
  switch (step.action) {
    case ScriptStep::Action::None:
      return true;
    case ScriptStep::Action::Down:
      Emit(frame, PointerPhase::Down, Resolve(*step.point), out);
      return true;
    case ScriptStep::Action::Up:
      Emit(frame, PointerPhase::Up, step.point ? Resolve(*step.point) : m_Pointer, out);
      return true;
    case ScriptStep::Action::Tap:
      Emit(frame, PointerPhase::Down, Resolve(*step.point), out);
      return false;
    case ScriptStep::Action::Drag:
      m_DragFrom = m_Pointer;
      // Resolved once, so a drag to the aim point does not follow an aim that moves meanwhile.
      m_DragTo = Resolve(*step.point);
      m_DragDone = 0;
      return Continue(frame, out);
  }
  return true;
}

bool ScriptPlayer::Continue(std::int64_t frame, std::vector<PointerEvent>& out) {
  const ScriptStep& step = m_Session.Steps()[m_Next];
  if (step.action == ScriptStep::Action::Tap) {
    Emit(frame, PointerPhase::Up, m_Pointer, out);
    return true;
  }
  // Counting before dividing makes the last move land exactly on the target: x 100 to 200 over 4
  // frames gives 125, 150, 175, 200.
  ++m_DragDone;
  const float t = static_cast<float>(m_DragDone) / static_cast<float>(step.overFrames);
  Emit(frame, PointerPhase::Move, m_DragFrom + (m_DragTo - m_DragFrom) * t, out);
  return m_DragDone >= step.overFrames;
}

void ScriptPlayer::Poll(std::int64_t frame, std::vector<PointerEvent>& out) {
  // One poll per frame: a second one for the same frame adds nothing.
  if (m_LastPolledFrame && frame <= *m_LastPolledFrame) {
    return;
  }
  m_LastPolledFrame = frame;
  const std::int64_t now = m_FramesRun;
  const std::vector<ScriptStep>& steps = m_Session.Steps();
  if (m_Stop == Stop::Running && m_InProgress && Continue(frame, out)) {
    m_InProgress = false;
    m_PreviousEnd = now;
    ++m_Next;
  }
  // Several steps can play in one frame: a wait of 0, or a frame number already reached, starts at
  // once, while a Next step is due one frame after the previous end.
  while (m_Stop == Stop::Running && !m_InProgress && m_Next < steps.size()) {
    const ScriptStep& step = steps[m_Next];
    std::int64_t due = 0;
    switch (step.timing) {
      case ScriptStep::Timing::Frame:
        due = step.frames;
        break;
      case ScriptStep::Timing::Wait:
        due = m_PreviousEnd.value_or(0) + step.frames;
        break;
      case ScriptStep::Timing::Next:
        due = m_PreviousEnd ? *m_PreviousEnd + 1 : 0;
        break;
    }
    if (now < due || (step.when && !Holds(*step.when))) {
      break;
    }
    if (!Begin(step, frame, out)) {
      m_InProgress = true;
      break;
    }
    m_PreviousEnd = now;
    ++m_Next;
  }
  ++m_FramesRun;
}

ScriptPlayer::Stop ScriptPlayer::CheckStop() {
  if (m_Stop != Stop::Running) {
    return m_Stop;
  }
  const std::vector<ScriptCondition>& until = m_Session.Until();
  if (!until.empty()) {
    for (const ScriptCondition& condition : until) {
      if (Holds(condition)) {
        m_Stop = Stop::Until;
        break;
      }
    }
  } else if (m_Next >= m_Session.Steps().size() && !m_InProgress) {
    m_Stop = Stop::End;
  }
  return m_Stop;
}

}  // namespace sniper::app
