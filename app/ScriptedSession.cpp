/*
 * Reads a pointer script from JSON text into a session of timed steps and until conditions.
 * LoadFile fetches the text and hands it to Parse, which checks the top level, sends each step
 * through ReadStep and each until text through ParseCondition. Reading is strict: unknown keys,
 * wrong types and out-of-range numbers are refused, and the first error ends the parse with no
 * session. Each layer puts its own context before the message, as in "script 'a.json': step 2:
 * over belongs to a drag".
 */
#include "app/ScriptedSession.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"

namespace sniper::app {
namespace {

using nlohmann::json;

// ReadStep refuses a key that is not listed here before it looks at any value, so a new step key
// has to be added here as well as read there.
const char* const kStepKeys[] = {"frame", "wait", "when", "down", "drag", "up", "tap", "over"};
const char* const kTopKeys[] = {"relative", "steps", "until"};

// N is deduced from the array, so both key lists share this exact, case-sensitive search.
template <size_t N>
bool IsKnownKey(const std::string& key, const char* const (&keys)[N]) {
  for (const char* k : keys) {
    if (key == k) {
      return true;
    }
  }
  return false;
}

// A whole number 0..kMaxFrames (JSON integers only: 1.5 and "3" are refused).
bool ReadFrames(const json& value, std::int64_t minimum, std::int64_t& out) {
  if (!value.is_number_integer()) {
    return false;
  }
  // An unsigned JSON number too large for int64 turns negative in this conversion and fails the
  // lower bound, since callers pass a minimum of 0 or 1. On failure out keeps its old value.
  const auto n = value.get<std::int64_t>();
  if (n < minimum || n > ScriptedSession::kMaxFrames) {
    return false;
  }
  out = n;
  return true;
}

// Accepts an anchor name or a pair of numbers. An anchor is only recorded here; the player works
// out its position when the step is played, so the relative flag has no effect on it.
bool ReadPoint(const json& value, bool relative, ScriptPoint& out, std::string& error) {
  if (value.is_string()) {
    const auto name = value.get<std::string>();
    if (name == "aim") {
      out.anchor = ScriptPoint::Anchor::Aim;
    } else if (name == "center") {
      out.anchor = ScriptPoint::Anchor::Center;
    } else {
      error = "unknown anchor '" + name + "' (aim or center)";
      return false;
    }
    return true;
  }
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    error = "a point is [x, y] or an anchor name";
    return false;
  }
  // Far beyond any screen: a typo (and a double no float can hold).
  constexpr double kMaxPixels = 1'000'000.0;
  const double x = value[0].get<double>();
  const double y = value[1].get<double>();
  // Compared as doubles, before the narrowing to float, because converting a value outside float's
  // range is undefined. The negated form would also refuse a NaN.
  if (!(std::abs(x) <= kMaxPixels && std::abs(y) <= kMaxPixels)) {
    error = "a point lies within 1000000 pixels of the origin";
    return false;
  }
  const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
  // Tested after narrowing, so 1.00000001 has already become 1.0f and passes, while 1.01 is
  // refused.
  if (relative && (p.x < 0.0f || p.x > 1.0f || p.y < 0.0f || p.y > 1.0f)) {
    error = "a relative point lies in 0..1";
    return false;
  }
  out.anchor = ScriptPoint::Anchor::None;
  out.position = p;
  return true;
}

bool ReadStep(const json& value, bool relative, ScriptStep& step, std::string& error) {
  if (!value.is_object()) {
    error = "a step is an object";
    return false;
  }
  for (const auto& [key, unused] : value.items()) {
    if (!IsKnownKey(key, kStepKeys)) {
      error = "unknown key '" + key + "'";
      return false;
    }
  }
  // A step has a single timing, so the two exclude each other, but when may join either: the step
  // then needs both its due frame and its condition.
  if (value.contains("frame") && value.contains("wait")) {
    error = "give frame or wait, not both";
    return false;
  }
  if (value.contains("frame")) {
    step.timing = ScriptStep::Timing::Frame;
    // value is const, and operator[] on a const json must not be given a missing key, so each
    // lookup in this function follows a contains check.
    if (!ReadFrames(value["frame"], 0, step.frames)) {
      error = "frame needs a whole number 0.." + std::to_string(ScriptedSession::kMaxFrames);
      return false;
    }
  } else if (value.contains("wait")) {
    step.timing = ScriptStep::Timing::Wait;
    if (!ReadFrames(value["wait"], 0, step.frames)) {
      error = "wait needs a whole number of frames 0.." + std::to_string(ScriptedSession::kMaxFrames);
      return false;
    }
  }
  if (value.contains("when")) {
    if (!value["when"].is_string()) {
      error = "when needs a condition text";
      return false;
    }
    std::string why;
    step.when = ScriptedSession::ParseCondition(value["when"].get<std::string>(), why);
    if (!step.when) {
      error = "when: " + why;
      return false;
    }
  }
  // All four keys are tried and counted instead of stopping at the first match, so that a step
  // with both down and up is refused, not silently played as one of them.
  int actions = 0;
  for (const auto& [key, action] :
       {std::pair{"down", ScriptStep::Action::Down}, std::pair{"drag", ScriptStep::Action::Drag},
        std::pair{"up", ScriptStep::Action::Up}, std::pair{"tap", ScriptStep::Action::Tap}}) {
    if (value.contains(key)) {
      ++actions;
      step.action = action;
    }
  }
  if (actions > 1) {
    error = "one action per step (down, drag, up or tap)";
    return false;
  }
  // A step without an action is still useful when it has a frame, wait or when: it sends no event
  // but holds back the steps after it.
  if (actions == 0 && step.timing == ScriptStep::Timing::Next && !step.when) {
    error = "an empty step (give an action, frame, wait or when)";
    return false;
  }
  if (step.action == ScriptStep::Action::Up) {
    const json& up = value["up"];
    // With true the point stays unset and the player releases at the last pointer position. A
    // false falls through to ReadPoint, which refuses it as neither a point nor an anchor.
    if (!(up.is_boolean() && up.get<bool>())) {
      ScriptPoint point;
      if (!ReadPoint(up, relative, point, error)) {
        error = "up: true or a point (" + error + ")";
        return false;
      }
      step.point = point;
    }
  } else if (step.action != ScriptStep::Action::None) {
    // The action's label doubles as its JSON key, so the two spellings must stay equal.
    const char* key = ToString(step.action);
    ScriptPoint point;
    if (!ReadPoint(value[key], relative, point, error)) {
      error = std::string(key) + ": " + error;
      return false;
    }
    step.point = point;
  }
  if (value.contains("over")) {
    if (step.action != ScriptStep::Action::Drag) {
      error = "over belongs to a drag";
      return false;
    }
    // The minimum is 1 because the player divides by overFrames to place each move.
    if (!ReadFrames(value["over"], 1, step.overFrames)) {
      error = "over needs a whole number of frames 1.." + std::to_string(ScriptedSession::kMaxFrames);
      return false;
    }
  }
  return true;
}

}  // namespace

const char* ToString(ScriptPoint::Anchor anchor) {
  switch (anchor) {
    case ScriptPoint::Anchor::None:
      return "none";
    case ScriptPoint::Anchor::Aim:
      return "aim";
    case ScriptPoint::Anchor::Center:
      return "center";
  }
  return "unknown";
}

// ParseCondition compares with its own literals, so changing a word here does not change what a
// script may say.
const char* ToString(ScriptCondition::Kind kind) {
  switch (kind) {
    case ScriptCondition::Kind::Result:
      return "result";
    case ScriptCondition::Kind::Screen:
      return "screen";
    case ScriptCondition::Kind::State:
      return "state";
    case ScriptCondition::Kind::Frames:
      return "frames";
  }
  return "unknown";
}

// "next" is a label only, not a script key: a step gets that timing by giving neither frame nor
// wait.
const char* ToString(ScriptStep::Timing timing) {
  switch (timing) {
    case ScriptStep::Timing::Next:
      return "next";
    case ScriptStep::Timing::Frame:
      return "frame";
    case ScriptStep::Timing::Wait:
      return "wait";
  }
  return "unknown";
}

// ReadStep looks up the point of a down, drag or tap under the word returned here; changing one of
// them alone would make it read a missing key.
const char* ToString(ScriptStep::Action action) {
  switch (action) {
    case ScriptStep::Action::None:
      return "none";
    case ScriptStep::Action::Down:
      return "down";
    case ScriptStep::Action::Drag:
      return "drag";
    case ScriptStep::Action::Up:
      return "up";
    case ScriptStep::Action::Tap:
      return "tap";
  }
  return "unknown";
}

// Splits the text at the first colon into a kind and an argument, so "frames:30" gives "frames"
// and "30". On success the original text is kept in the condition; on failure error is set, which
// Parse relies on to choose its message.
std::optional<ScriptCondition> ScriptedSession::ParseCondition(std::string_view text, std::string& error) {
  ScriptCondition condition;
  condition.text = std::string(text);
  const auto colon = text.find(':');
  const std::string_view head = text.substr(0, colon);
  const std::string_view tail = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
  // Kept apart from tail because an empty tail is ambiguous: "frames:" reaches the number check
  // and its message, while "frames" without a colon ends as an unknown condition.
  const bool hasTail = colon != std::string_view::npos;
  if (head == "result") {
    condition.kind = ScriptCondition::Kind::Result;
    if (hasTail) {
      core::LevelResult result = core::LevelResult::None;
      // None is refused even if FromName accepts it as a name, as it is for screens below.
      if (!core::FromName(tail, result) || result == core::LevelResult::None) {
        error = "unknown result '" + std::string(tail) + "' (Success or Fail)";
        return std::nullopt;
      }
      condition.result = result;
    }
    return condition;
  }
  if (head == "screen" && hasTail) {
    condition.kind = ScriptCondition::Kind::Screen;
    if (!core::FromName(tail, condition.form) || condition.form == core::UIFormId::None) {
      error = "unknown screen '" + std::string(tail) + "'";
      return std::nullopt;
    }
    return condition;
  }
  if (head == "state" && hasTail) {
    condition.kind = ScriptCondition::Kind::State;
    if (!core::FromName(tail, condition.state)) {
      error = "unknown level state '" + std::string(tail) + "'";
      return std::nullopt;
    }
    return condition;
  }
  if (head == "frames" && hasTail) {
    condition.kind = ScriptCondition::Kind::Frames;
    std::int64_t n = -1;
    const auto [ptr, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), n);
    // The ptr test demands that the whole tail was used, so "12x" fails; an empty tail or an
    // overflow sets ec, and "-1" parses but fails the range.
    if (ec != std::errc() || ptr != tail.data() + tail.size() || n < 0 || n > kMaxFrames) {
      error = "frames:N needs a whole number 0.." + std::to_string(kMaxFrames);
      return std::nullopt;
    }
    condition.frames = n;
    return condition;
  }
  error = "unknown condition '" + std::string(text) + "' (result, result:R, screen:S, state:S, frames:N)";
  return std::nullopt;
}

ScriptParseResult ScriptedSession::Parse(std::string_view text) {
  ScriptParseResult out;
  auto fail = [&out](std::string message) {
    out.ok = false;
    out.error = std::move(message);
    out.session.reset();
    return out;
  };
  json doc;
  if (std::string reason; !engine::JsonReader::Parse(text, doc, reason)) {
    return fail(reason);
  }
  if (!doc.is_object()) {
    return fail("the script is a JSON object with \"steps\"");
  }
  for (const auto& [key, unused] : doc.items()) {
    if (!IsKnownKey(key, kTopKeys)) {
      return fail("unknown key '" + key + "' (relative, steps, until)");
    }
  }
  ScriptedSession session;
  // Read before the steps, whatever the key order in the file, because ReadStep needs the flag to
  // choose the range for points.
  if (doc.contains("relative")) {
    if (!doc["relative"].is_boolean()) {
      return fail("relative needs true or false");
    }
    session.m_Relative = doc["relative"].get<bool>();
  }
  if (!doc.contains("steps") || !doc["steps"].is_array()) {
    return fail("\"steps\" needs a list of steps");
  }
  const json& steps = doc["steps"];
  if (steps.size() > kMaxSteps) {
    return fail("more than " + std::to_string(kMaxSteps) + " steps");
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    ScriptStep step;
    std::string error;
    if (!ReadStep(steps[i], session.m_Relative, step, error)) {
      // Steps are numbered from 1 in messages, so the first entry of the list is step 1.
      return fail("step " + std::to_string(i + 1) + ": " + error);
    }
    session.m_Steps.push_back(std::move(step));
  }
  if (doc.contains("until")) {
    const json& until = doc["until"];
    // A single value is wrapped so that one loop serves both forms: "result" becomes ["result"]. A
    // null or a number is wrapped too and then refused as not being a text.
    const json list = until.is_array() ? until : json::array({until});
    if (list.empty()) {
      return fail("until: needs a condition text or a list of them");
    }
    for (const json& item : list) {
      std::string error;
      std::optional<ScriptCondition> condition;
      // ParseCondition runs only on a string, so an empty error below means that the item had the
      // wrong type.
      if (!item.is_string() || !(condition = ParseCondition(item.get<std::string>(), error))) {
        return fail("until: " +
                    (error.empty() ? std::string("needs a condition text or a list of them") : error));
      }
      session.m_Until.push_back(std::move(*condition));
    }
  }
  // An empty steps list is accepted if there is an until: such a session sends no input and runs
  // until a condition holds.
  if (session.m_Steps.empty() && session.m_Until.empty()) {
    return fail("nothing to play: no steps and no until");
  }
  out.ok = true;
  out.session = std::move(session);
  return out;
}

// The size limit applies while reading, before any JSON is parsed. Read and parse failures both
// name the path, but only the first says "cannot be read".
ScriptParseResult ScriptedSession::LoadFile(const std::filesystem::path& path) {
  std::string text;
  std::string reason;
  if (!engine::FileReader::ReadAll(path, engine::JsonLimits::kMaxBytes, text, reason)) {
    ScriptParseResult out;
    out.error = "script '" + path.string() + "' cannot be read: " + reason;
    return out;
  }
  ScriptParseResult out = Parse(text);
  if (!out.ok) {
    out.error = "script '" + path.string() + "': " + out.error;
  }
  return out;
}

}  // namespace sniper::app
