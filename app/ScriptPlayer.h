#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/IScriptView.h"
#include "app/ScriptedSession.h"
#include "engine/input/InputSource.h"

namespace sniper::app {

// Plays a scripted session as the input system's pointer source: each frame's Input stage polls
// it once, so the steps land on their frames however many frames a windowed pass runs. The
// session's frame 0 is the first frame polled.
class ScriptPlayer final : public engine::input::InputSource {
 public:
  enum class Stop : std::uint8_t { Running = 0, End = 1, Until = 2 };

  // The view must outlive the player.
  ScriptPlayer(ScriptedSession session, const IScriptView& view);

  void Poll(std::int64_t frame, std::vector<engine::input::PointerEvent>& out) override;
  // Between frames: stops when an until condition holds, or, without one, once every step has
  // been played. A stopped player sends nothing more.
  Stop CheckStop();

  Stop GetStop() const { return m_Stop; }
  bool IsStopped() const { return m_Stop != Stop::Running; }
  std::int64_t FramesRun() const { return m_FramesRun; }
  size_t StepsPlayed() const { return m_Next; }
  const ScriptedSession& Session() const { return m_Session; }

 private:
  bool Holds(const ScriptCondition& condition) const;
  glm::vec2 Resolve(const ScriptPoint& point) const;
  // True when the step was played to its end this frame; false while it spans more frames.
  bool Begin(const ScriptStep& step, std::int64_t frame, std::vector<engine::input::PointerEvent>& out);
  bool Continue(std::int64_t frame, std::vector<engine::input::PointerEvent>& out);
  void Emit(std::int64_t frame, engine::input::PointerPhase phase, glm::vec2 position,
            std::vector<engine::input::PointerEvent>& out);

  ScriptedSession m_Session;
  const IScriptView& m_View;
  Stop m_Stop = Stop::Running;
  std::int64_t m_FramesRun = 0;
  std::optional<std::int64_t> m_LastPolledFrame;
  size_t m_Next = 0;
  // The session frame the previous step ended on; none before the first step.
  std::optional<std::int64_t> m_PreviousEnd;
  glm::vec2 m_Pointer{0.0f};
  // A drag spanning frames, or a tap's release, still to come for step m_Next.
  bool m_InProgress = false;
  glm::vec2 m_DragFrom{0.0f};
  glm::vec2 m_DragTo{0.0f};
  std::int64_t m_DragDone = 0;
};

const char* ToString(ScriptPlayer::Stop stop);

}  // namespace sniper::app
