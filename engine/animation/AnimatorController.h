#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace sniper::engine {

enum class AnimatorParameterType : std::uint8_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
const char* ToString(AnimatorParameterType type);

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode : std::uint8_t {
  If = 0,
  IfNot = 1,
  Greater = 2,
  Less = 3,
  Equals = 4,
  NotEqual = 5,
};
const char* ToString(AnimatorConditionMode mode);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

// fromState -1 is "any state". Exit time is in normalized time of the source state; on a
// looping state below 1 it is met once per loop. The duration is in seconds of the source
// state's play time; offset is the normalized start time of the destination.
struct AnimatorTransition {
  int fromState = -1;
  int toState = -1;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float durationSeconds = 0.0f;
  float offset = 0.0f;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into the controller's clips; -1 plays nothing for one second
  float speed = 1.0f;
  int speedParameter = -1;  // a float parameter that multiplies the speed, or -1
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1.0f;
  bool ikPass = false;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

// Parse status of a controller file: ok, or the source, line and reason of the first fault.
struct AnimatorControllerParseResult {
  bool ok = false;
  std::string source;
  int line = 0;
  std::string reason;
  std::string Describe() const;
};

// States, clips and transitions of an animator, authored as JSON (assets/animation/*.json).
// Immutable once loaded; animators share it.
class AnimatorController {
 public:
  static AnimatorControllerParseResult Parse(std::string_view json, std::string_view sourceName,
                                             AnimatorController& out);
  // Reads and parses a file; a fault logs one error and returns null.
  static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& path);

  const std::string& GetName() const { return m_Name; }
  const std::vector<AnimatorParameter>& GetParameters() const { return m_Parameters; }
  const std::vector<AnimationClip>& GetClips() const { return m_Clips; }
  const std::vector<AnimatorLayer>& GetLayers() const { return m_Layers; }

  int FindParameter(std::string_view name) const;
  int FindClip(std::string_view name) const;
  // The first clip of that name; null when none.
  const AnimationClip* GetClip(std::string_view name) const;
  // "State" or "Layer.State"; -1 when none.
  int FindState(int layer, std::string_view name) const;

  // Building by code (tests, procedural content). Returns the new index.
  int AddParameter(AnimatorParameter parameter);
  int AddClip(AnimationClip clip);
  int AddLayer(AnimatorLayer layer);
  AnimatorLayer& GetLayer(int index) { return m_Layers[static_cast<std::size_t>(index)]; }
  void SetName(std::string name) { m_Name = std::move(name); }

 private:
  std::string m_Name;
  std::vector<AnimatorParameter> m_Parameters;
  std::vector<AnimationClip> m_Clips;
  std::vector<AnimatorLayer> m_Layers;
};

}  // namespace sniper::engine
