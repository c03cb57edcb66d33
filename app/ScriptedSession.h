#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/events/types/LevelResult.h"
#include "core/events/types/LevelState.h"
#include "core/ids/UIFormId.h"

namespace sniper::app {

// A scripted session: pointer steps stamped in frames, played as a person's touches would be.
//
//   {"relative": false,
//    "steps": [{"frame": 30, "down": [960, 540]},
//              {"wait": 10, "drag": [960, 900], "over": 5},
//              {"up": true},
//              {"when": "state:WaitingOpenScope", "tap": "aim"},
//              {"wait": 60}],
//    "until": "result"}
//
// Timing: "frame": N plays the step not before session frame N (0 is the first frame played);
// "wait": N plays it N frames after the previous step ended (after frame 0 for the first step);
// neither, the frame after (frame 0 for the first). "when" then holds it back until its condition
// holds (checked each frame).
// Actions (at most one; none is a pure wait): "down" puts the finger at a point; "drag" moves it
// there, in a straight line over "over" frames (default 1); "up" lifts it where it is (true) or at
// a point; "tap" is a down and, one frame later, an up. A step ends on the frame of its last event.
// Points: [x, y] in screen pixels, origin at the bottom-left and y up (the pointer events' own
// convention), or shares of the screen (0..1) with "relative": true; or an anchor: "aim" (the
// reticle's screen point as the step starts) or "center".
// Conditions: "result" (the level's result is in, as its result screen opens), "result:Success",
// "result:Fail", "screen:<form>" (that screen is open, e.g. "screen:UIContinueForm"),
// "state:<level state>", "frames:N" (N session frames have run).
// "until" (a condition or a list of them) ends the session when one holds, even before or long
// after the last step; without it the session ends with its last step.
// Unknown keys, names and malformed values are refused with one reason naming the step: a script
// means exactly one thing or nothing.
struct ScriptPoint {
  enum class Anchor : std::uint8_t { None = 0, Aim = 1, Center = 2 };
  Anchor anchor = Anchor::None;
  glm::vec2 position{0.0f};  // when anchor is None; a share of the screen in a relative script
};

struct ScriptCondition {
  enum class Kind : std::uint8_t { Result = 0, Screen = 1, State = 2, Frames = 3 };
  Kind kind = Kind::Result;
  std::optional<core::LevelResult> result;  // Result: a particular one, or any
  core::UIFormId form = core::UIFormId::None;
  core::LevelState state = core::LevelState::None;
  std::int64_t frames = 0;
  std::string text;  // as written
};

struct ScriptStep {
  enum class Timing : std::uint8_t { Next = 0, Frame = 1, Wait = 2 };
  enum class Action : std::uint8_t { None = 0, Down = 1, Drag = 2, Up = 3, Tap = 4 };
  Timing timing = Timing::Next;
  std::int64_t frames = 0;  // Frame: the session frame; Wait: frames after the previous step
  std::optional<ScriptCondition> when;
  Action action = Action::None;
  std::optional<ScriptPoint> point;  // Down, Drag, Tap; Up at a point (else where the finger is)
  std::int64_t overFrames = 1;       // Drag
};

const char* ToString(ScriptPoint::Anchor anchor);
const char* ToString(ScriptCondition::Kind kind);
const char* ToString(ScriptStep::Timing timing);
const char* ToString(ScriptStep::Action action);

struct ScriptParseResult;

class ScriptedSession {
 public:
  // A step count, frame stamp or wait beyond these is a typo, not a plan.
  static constexpr std::int64_t kMaxFrames = 10'000'000;
  static constexpr size_t kMaxSteps = 100'000;

  static ScriptParseResult Parse(std::string_view text);
  // The file's error names the file.
  static ScriptParseResult LoadFile(const std::filesystem::path& path);

  bool IsRelative() const { return m_Relative; }
  const std::vector<ScriptStep>& Steps() const { return m_Steps; }
  // Empty: the session ends with its last step.
  const std::vector<ScriptCondition>& Until() const { return m_Until; }

  // "result", "screen:UIContinueForm", ...; nullopt with the reason.
  static std::optional<ScriptCondition> ParseCondition(std::string_view text, std::string& error);

 private:
  bool m_Relative = false;
  std::vector<ScriptStep> m_Steps;
  std::vector<ScriptCondition> m_Until;
};

struct ScriptParseResult {
  bool ok = false;
  std::string error;  // "step 3: ..." or "..." for the whole file
  std::optional<ScriptedSession> session;
};

}  // namespace sniper::app
