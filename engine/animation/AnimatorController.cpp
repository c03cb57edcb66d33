/*
 * Builds an animator controller from JSON text and answers name lookups on the result. Loading
 * reads the file, checks limits, parses the JSON, then walks the tree once: parameters and clips
 * first, then layers with their states and transitions. That order matters because states,
 * transitions and conditions store indices, and a name can be resolved only once its target has
 * been added. Helpers report bad content by throwing, and the parse entry point turns that into a
 * result with a reason and an emptied controller. Lists only grow by appending, so an index handed
 * out earlier keeps its meaning.
 */
#include "engine/animation/AnimatorController.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"
#include "engine/log/Log.h"

namespace sniper::engine {

// Gives the display name used in error texts. These spellings differ from the lower-case words the
// JSON uses, so the result can't be fed back to ParameterTypeOf.
const char* ToString(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  // Reached only by a value outside the enumerators, such as one cast from a bad integer.
  return "Unknown";
}

// Display name for error texts; ConditionModeOf expects "ifNot" where this gives "IfNot".
const char* ToString(AnimatorConditionMode mode) {
  switch (mode) {
    case AnimatorConditionMode::If: return "If";
    case AnimatorConditionMode::IfNot: return "IfNot";
    case AnimatorConditionMode::Greater: return "Greater";
    case AnimatorConditionMode::Less: return "Less";
    case AnimatorConditionMode::Equals: return "Equals";
    case AnimatorConditionMode::NotEqual: return "NotEqual";
  }
  return "Unknown";
}

// One-line summary for the log. The line number appears only when it is above 0, which happens for
// syntax errors: "a.json:12: not valid JSON". Content errors name the offending item instead, as
// in "a.json: the controller has no layer".
std::string AnimatorControllerParseResult::Describe() const {
  if (ok) {
    return fmt::format("{}: ok", source);
  }
  return line > 0 ? fmt::format("{}:{}: {}", source, line, reason) : fmt::format("{}: {}", source, reason);
}

namespace {

using nlohmann::json;

// Thrown inside the parser only; Parse turns it into a status.
struct ParseFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets functions such as ParameterTypeOf end with a call to this and no return
// statement. Call it only beneath the try block in Parse, which is where ParseFault is caught.
[[noreturn]] void Fail(const std::string& reason) { throw ParseFault(reason); }

// Returns a reference into the parsed tree, valid as long as that tree lives. Looking up a key in
// a value that isn't an object finds nothing, so a number or list in the wrong place is also
// reported here as a missing key.
const json& Require(const json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) {
    Fail(fmt::format("{} has no \"{}\"", where, key));
  }
  return *it;
}

// The fallback applies only to an absent key. A key that is present with another type, null
// included, is an error, so a typing mistake in the file isn't silently replaced by the default.
float NumberOr(const json& object, const char* key, float fallback, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) {
    return fallback;
  }
  if (!it->is_number()) {
    Fail(fmt::format("{}: \"{}\" is not a number", where, key));
  }
  return it->get<float>();
}

// Same rule as NumberOr: absent gives the fallback, any other type fails. Numbers aren't
// converted, so 1 is rejected where true is meant.
bool BoolOr(const json& object, const char* key, bool fallback, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) {
    return fallback;
  }
  if (!it->is_boolean()) {
    Fail(fmt::format("{}: \"{}\" is not true or false", where, key));
  }
  return it->get<bool>();
}

std::string StringOf(const json& value, const std::string& where) {
  if (!value.is_string()) {
    Fail(fmt::format("{} is not a text", where));
  }
  return value.get<std::string>();
}

// A number (constant), a list of [time, value] pairs (straight segments) or a list of
// {time, value, inTangent, outTangent} keys.
AnimationCurve ReadCurve(const json& value, const std::string& where) {
  if (value.is_number()) {
    return AnimationCurve::Constant(value.get<float>());
  }
  if (!value.is_array()) {
    Fail(fmt::format("{} is not a curve", where));
  }
  // The first element decides the format for the whole list, so the two key forms can't be mixed:
  // [[0, 1], [2, 5]] is read as pairs, and an object after them fails. An empty list skips this
  // branch and ends as a curve built from no keys.
  if (!value.empty() && value.front().is_array()) {
    std::vector<std::pair<float, float>> points;
    for (const json& pair : value) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
        Fail(fmt::format("{}: a key is not [time, value]", where));
      }
      points.emplace_back(pair[0].get<float>(), pair[1].get<float>());
    }
    return AnimationCurve::Linear(points);
  }
  std::vector<AnimationCurve::Keyframe> keys;
  for (const json& key : value) {
    if (!key.is_object()) {
      Fail(fmt::format("{}: a key is not an object", where));
    }
    // Missing fields count as 0, so {"time": 1, "value": 2} is a key with flat tangents on both
    // sides.
    keys.push_back({NumberOr(key, "time", 0.0f, where), NumberOr(key, "value", 0.0f, where),
                    NumberOr(key, "inTangent", 0.0f, where), NumberOr(key, "outTangent", 0.0f, where)});
  }
  return AnimationCurve(std::move(keys));
}

// Matching is exact and case-sensitive: "float" is accepted, "Float" fails.
AnimatorParameterType ParameterTypeOf(const std::string& text, const std::string& where) {
  if (text == "float") return AnimatorParameterType::Float;
  if (text == "int") return AnimatorParameterType::Int;
  if (text == "bool") return AnimatorParameterType::Bool;
  if (text == "trigger") return AnimatorParameterType::Trigger;
  Fail(fmt::format("{}: unknown parameter type \"{}\"", where, text));
}

AnimatorConditionMode ConditionModeOf(const std::string& text, const std::string& where) {
  if (text == "if") return AnimatorConditionMode::If;
  if (text == "ifNot") return AnimatorConditionMode::IfNot;
  if (text == "greater") return AnimatorConditionMode::Greater;
  if (text == "less") return AnimatorConditionMode::Less;
  if (text == "equals") return AnimatorConditionMode::Equals;
  if (text == "notEqual") return AnimatorConditionMode::NotEqual;
  Fail(fmt::format("{}: unknown condition mode \"{}\"", where, text));
}

// Decides which tests make sense for a parameter. Triggers are tested like bools, ordering works
// on both number types, and equality is limited to ints because exact comparison of floats is
// unreliable.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

// Fills a controller that must start empty, since the duplicate checks look at what it already
// holds. It may throw halfway with some items already added; Parse then discards them.
void ReadController(const json& root, AnimatorController& out) {
  if (!root.is_object()) {
    Fail("the file is not a JSON object");
  }
  if (auto it = root.find("name"); it != root.end()) {
    out.SetName(StringOf(*it, "\"name\""));
  }
  if (auto it = root.find("parameters"); it != root.end()) {
    for (const json& p : *it) {
      AnimatorParameter parameter;
      parameter.name = StringOf(Require(p, "name", "a parameter"), "a parameter name");
      const std::string where = fmt::format("parameter \"{}\"", parameter.name);
      // The parameter is added at the end of the loop body, so at this point the search sees only
      // earlier ones and can't match the item itself.
      if (out.FindParameter(parameter.name) >= 0) {
        Fail(fmt::format("{} is declared twice", where));
      }
      parameter.type = ParameterTypeOf(StringOf(Require(p, "type", where), where), where);
      if (auto d = p.find("default"); d != p.end()) {
        if (d->is_boolean()) {
          parameter.defaultBool = d->get<bool>();
        } else if (d->is_number()) {
          // Both number fields are set whatever the declared type is. The int form drops the
          // fraction: a default of 2.7 stores 2.7 and 2.
          parameter.defaultFloat = d->get<float>();
          parameter.defaultInt = d->get<int>();
        } else {
          Fail(fmt::format("{}: the default is neither a number nor true/false", where));
        }
      }
      out.AddParameter(std::move(parameter));
    }
  }
  // Clips must be read before layers, because each state looks up its clip's index by name.
  if (auto it = root.find("clips"); it != root.end()) {
    for (const json& c : *it) {
      AnimationClip clip;
      clip.name = StringOf(Require(c, "name", "a clip"), "a clip name");
      const std::string where = fmt::format("clip \"{}\"", clip.name);
      if (out.FindClip(clip.name) >= 0) {
        Fail(fmt::format("{} is declared twice", where));
      }
      clip.lengthSeconds = NumberOr(c, "length", 1.0f, where);
      // Written as a negated comparison so that NaN would fail too; a length of 0 is accepted.
      if (!(clip.lengthSeconds >= 0.0f)) {
        Fail(fmt::format("{}: the length is negative", where));
      }
      clip.loop = BoolOr(c, "loop", false, where);
      // Each axis is optional, and one left out keeps the value a new clip starts with.
      if (auto rv = c.find("rootVelocity"); rv != c.end()) {
        if (auto x = rv->find("x"); x != rv->end()) clip.rootVelocityX = ReadCurve(*x, where + " rootVelocity.x");
        if (auto y = rv->find("y"); y != rv->end()) clip.rootVelocityY = ReadCurve(*y, where + " rootVelocity.y");
        if (auto z = rv->find("z"); z != rv->end()) clip.rootVelocityZ = ReadCurve(*z, where + " rootVelocity.z");
      }
      if (auto ev = c.find("events"); ev != c.end()) {
        for (const json& e : *ev) {
          AnimationEvent event;
          event.timeSeconds = NumberOr(e, "time", 0.0f, where);
          event.functionName = StringOf(Require(e, "function", where + " event"), where + " event function");
          if (auto s = e.find("string"); s != e.end()) event.stringParameter = StringOf(*s, where + " event string");
          event.floatParameter = NumberOr(e, "float", 0.0f, where);
          event.intParameter = static_cast<int>(NumberOr(e, "int", 0.0f, where));
          // Needs the clip length, which is why that is read before the events. Both ends are
          // allowed: with a length of 1.5, events at 0 and 1.5 pass and one at 1.6 fails.
          if (event.timeSeconds < 0.0f || event.timeSeconds > clip.lengthSeconds) {
            Fail(fmt::format("{}: event \"{}\" at {} s lies outside the clip", where, event.functionName,
                             event.timeSeconds));
          }
          clip.events.push_back(std::move(event));
        }
      }
      if (auto cv = c.find("curves"); cv != c.end()) {
        for (const json& b : *cv) {
          AnimationCurveBinding binding;
          if (auto p = b.find("path"); p != b.end()) binding.path = StringOf(*p, where + " curve path");
          binding.property = StringOf(Require(b, "property", where + " curve"), where + " curve property");
          // The property is read first so that an error inside the keys can name the curve it
          // belongs to.
          binding.curve = ReadCurve(Require(b, "keys", where + " curve"), where + " curve " + binding.property);
          clip.curves.push_back(std::move(binding));
        }
      }
      out.AddClip(std::move(clip));
    }
  }
  // The one top-level section that is mandatory; name, parameters and clips may be left out.
  const json& layers = Require(root, "layers", "the controller");
  if (!layers.is_array() || layers.empty()) {
    Fail("the controller has no layer");
  }
  for (const json& l : layers) {
    AnimatorLayer layer;
    layer.name = StringOf(Require(l, "name", "a layer"), "a layer name");
    const std::string where = fmt::format("layer \"{}\"", layer.name);
    layer.defaultWeight = NumberOr(l, "weight", 1.0f, where);
    layer.ikPass = BoolOr(l, "ikPass", false, where);
    const json& states = Require(l, "states", where);
    if (!states.is_array() || states.empty()) {
      Fail(fmt::format("{} has no state", where));
    }
    for (const json& s : states) {
      AnimatorState state;
      state.name = StringOf(Require(s, "name", where + " state"), where + " state name");
      const std::string stateWhere = fmt::format("state \"{}\"", state.name);
      // State names must be unique within a layer only, so two layers may each have an "Idle".
      // Transitions rely on this, because they find states by name.
      for (const auto& existing : layer.states) {
        if (existing.name == state.name) {
          Fail(fmt::format("{} is declared twice in {}", stateWhere, where));
        }
      }
      // A state may have no clip, but naming one that wasn't declared is an error.
      if (auto clipName = s.find("clip"); clipName != s.end()) {
        const std::string name = StringOf(*clipName, stateWhere + " clip");
        state.clip = out.FindClip(name);
        if (state.clip < 0) {
          Fail(fmt::format("{} plays unknown clip \"{}\"", stateWhere, name));
        }
      }
      state.speed = NumberOr(s, "speed", 1.0f, stateWhere);
      if (auto sp = s.find("speedParameter"); sp != s.end()) {
        const std::string name = StringOf(*sp, stateWhere + " speedParameter");
        state.speedParameter = out.FindParameter(name);
        // The index test has to come first: -1 cast to an unsigned index would read far outside
        // the parameter list.
        if (state.speedParameter < 0 ||
            out.GetParameters()[static_cast<std::size_t>(state.speedParameter)].type != AnimatorParameterType::Float) {
          Fail(fmt::format("{}: speed parameter \"{}\" is not a float parameter", stateWhere, name));
        }
      }
      layer.states.push_back(std::move(state));
    }
    // Captures the layer by reference and searches its finished state list, so it is used only
    // after the loop above. It compares plain names and, unlike FindState, doesn't accept a
    // "Layer.State" form.
    auto stateIndex = [&layer](const std::string& name) {
      for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) {
          return static_cast<int>(i);
        }
      }
      return -1;
    };
    if (auto d = l.find("defaultState"); d != l.end()) {
      const std::string name = StringOf(*d, where + " defaultState");
      layer.defaultState = stateIndex(name);
      if (layer.defaultState < 0) {
        Fail(fmt::format("{}: unknown default state \"{}\"", where, name));
      }
    }
    if (auto ts = l.find("transitions"); ts != l.end()) {
      for (const json& t : *ts) {
        AnimatorTransition transition;
        const std::string from = StringOf(Require(t, "from", where + " transition"), where + " transition from");
        const std::string to = StringOf(Require(t, "to", where + " transition"), where + " transition to");
        const std::string tWhere = fmt::format("transition {} -> {}", from, to);
        // "*" marks a transition that can start from any state and is stored as -1. A failed
        // lookup also gives -1, so the check below must test the text too. The target has no such
        // wildcard.
        transition.fromState = from == "*" ? -1 : stateIndex(from);
        if (from != "*" && transition.fromState < 0) {
          Fail(fmt::format("{}: unknown state \"{}\"", tWhere, from));
        }
        transition.toState = stateIndex(to);
        if (transition.toState < 0) {
          Fail(fmt::format("{}: unknown state \"{}\"", tWhere, to));
        }
        transition.hasExitTime = BoolOr(t, "hasExitTime", false, tWhere);
        transition.exitTime = NumberOr(t, "exitTime", 1.0f, tWhere);
        transition.durationSeconds = NumberOr(t, "duration", 0.0f, tWhere);
        transition.offset = NumberOr(t, "offset", 0.0f, tWhere);
        if (auto cs = t.find("conditions"); cs != t.end()) {
          for (const json& c : *cs) {
            AnimatorCondition condition;
            const std::string name = StringOf(Require(c, "parameter", tWhere + " condition"), tWhere + " parameter");
            condition.parameter = out.FindParameter(name);
            if (condition.parameter < 0) {
              Fail(fmt::format("{}: unknown parameter \"{}\"", tWhere, name));
            }
            condition.mode = ConditionModeOf(StringOf(Require(c, "mode", tWhere + " condition"), tWhere + " mode"), tWhere);
            condition.threshold = NumberOr(c, "threshold", 0.0f, tWhere);
            // Mode and type are checked here, at load time, so a loaded controller holds no
            // condition such as "greater" on a bool.
            const auto type = out.GetParameters()[static_cast<std::size_t>(condition.parameter)].type;
            if (!ModeFitsType(condition.mode, type)) {
              Fail(fmt::format("{}: mode {} does not fit {} parameter \"{}\"", tWhere, ToString(condition.mode),
                               ToString(type), name));
            }
            transition.conditions.push_back(condition);
          }
        }
        // With neither an exit time nor a condition nothing would hold the transition back, and it
        // would start as soon as its source state played.
        if (!transition.hasExitTime && transition.conditions.empty()) {
          Fail(fmt::format("{} has neither an exit time nor a condition", tWhere));
        }
        layer.transitions.push_back(std::move(transition));
      }
    }
    // Moves the layer away, so everything that uses it or the index lambda must come before this.
    out.AddLayer(std::move(layer));
  }
}

int LineOfOffset(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
    }
  }
  return line;
}

}  // namespace

// Replaces whatever the output held, even when parsing fails. A failed result leaves an empty
// controller rather than a partly filled one, so callers must check ok before using it.
AnimatorControllerParseResult AnimatorController::Parse(std::string_view text, std::string_view sourceName,
                                                        AnimatorController& out) {
  AnimatorControllerParseResult result;
  result.source = std::string(sourceName);
  out = AnimatorController();
  json root;
  // Runs before the JSON parser so that text over the limits is turned down before a tree is built
  // from it. An empty string means the limits hold.
  if (std::string limit = JsonReader::CheckLimits(text, {}); !limit.empty()) {
    result.reason = std::move(limit);
    return result;
  }
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& error) {
    // Only a syntax error carries a byte position. Once the text has become a tree the positions
    // are gone, so the failures below leave the line unset.
    result.line = LineOfOffset(text, error.byte);
    result.reason = "not valid JSON";
    return result;
  }
  try {
    ReadController(root, out);
  } catch (const ParseFault& fault) {
    result.reason = fault.what();
    out = AnimatorController();
    return result;
  } catch (const json::exception& error) {
    result.reason = error.what();
    out = AnimatorController();
    return result;
  }
  // Covers both a missing and an empty name: "anim/guard.json" gives "guard".
  if (out.m_Name.empty()) {
    out.m_Name = std::filesystem::path(std::string(sourceName)).stem().string();
  }
  result.ok = true;
  return result;
}

// Returns null after logging either a read or a parse failure, so callers must test the pointer.
// On success the controller is handed out as const, which lets several animators share it without
// one changing it for the others.
std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& path) {
  std::string text;
  std::string reason;
  if (!FileReader::ReadAll(path, JsonLimits::kMaxBytes, text, reason)) {
    log::Error("Animator controller {} cannot be read: {}", path.string(), reason);
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  const AnimatorControllerParseResult result = Parse(text, path.string(), *controller);
  if (!result.ok) {
    log::Error("Animator controller {}", result.Describe());
    return nullptr;
  }
  return controller;
}

// Exact, case-sensitive search that returns the first match, or -1. The index is what states and
// conditions store, so the order of parameters must not change afterwards.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
    if (m_Parameters[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Returns the first match or -1. Parse refuses duplicate names, but AddClip doesn't check, so a
// later clip of the same name is hidden here.
int AnimatorController::FindClip(std::string_view name) const {
  for (std::size_t i = 0; i < m_Clips.size(); ++i) {
    if (m_Clips[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The pointer leads into the clip list, and a later AddClip can move that storage and leave it
// dangling. Null when no clip has the name.
const AnimationClip* AnimatorController::GetClip(std::string_view name) const {
  const int index = FindClip(name);
  return index < 0 ? nullptr : &m_Clips[static_cast<std::size_t>(index)];
}

// Accepts "Run" or "Base.Run" for the layer "Base"; an unknown layer gives -1, like an unknown
// state.
int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) {
    return -1;
  }
  const AnimatorLayer& l = m_Layers[static_cast<std::size_t>(layer)];
  std::string_view shortName = name;
  // The prefix is dropped only if it equals this layer's name. On the layer "Base", "Run.Fast" is
  // therefore searched for whole, so state names may contain dots.
  if (const auto dot = name.find('.'); dot != std::string_view::npos && name.substr(0, dot) == l.name) {
    shortName = name.substr(dot + 1);
  }
  for (std::size_t i = 0; i < l.states.size(); ++i) {
    if (l.states[i].name == shortName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Returns the new item's index. It doesn't check for a duplicate name; ReadController does that
// before calling.
int AnimatorController::AddParameter(AnimatorParameter parameter) {
  m_Parameters.push_back(std::move(parameter));
  return static_cast<int>(m_Parameters.size()) - 1;
}

int AnimatorController::AddClip(AnimationClip clip) {
  m_Clips.push_back(std::move(clip));
  return static_cast<int>(m_Clips.size()) - 1;
}

// Takes the layer as it is: the indices inside its states and transitions must already be valid,
// since nothing is checked here.
int AnimatorController::AddLayer(AnimatorLayer layer) {
  m_Layers.push_back(std::move(layer));
  return static_cast<int>(m_Layers.size()) - 1;
}

}  // namespace sniper::engine
