/*
 * Plays the layered state machine of a shared, read-only controller and applies the result to an
 * object. Rebind builds the parameter and layer arrays in the controller's order, so an index
 * found in the controller also addresses them. Update then advances the layers, takes transitions,
 * dispatches the events passed, applies root motion, evaluates curves and runs the IK pass, in
 * that order. Play and the cross-fades change the same layer records. Events are gathered first
 * and sent later because a handler may destroy the animator, change its state or replace its
 * controller.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/log/Log.h"
#include "engine/math/MathConventions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

namespace {

// Shortest length in seconds that LengthOf returns for a clip, so that dividing by a state's
// length or taking fmod with it never meets zero.
constexpr float kMinClipLength = 1.0e-3f;
// A single huge step never walks more loops than this for events.
constexpr double kMaxEventLoops = 1000.0;

std::size_t Index(int i) { return static_cast<std::size_t>(i); }
std::size_t Index(AvatarIkGoal goal) { return static_cast<std::size_t>(goal); }

}  // namespace

const char* ToString(AnimatorUpdateMode mode) {
  switch (mode) {
    case AnimatorUpdateMode::Normal: return "Normal";
    case AnimatorUpdateMode::UnscaledTime: return "UnscaledTime";
  }
  return "Unknown";
}

const char* ToString(AvatarIkGoal goal) {
  switch (goal) {
    case AvatarIkGoal::LeftFoot: return "LeftFoot";
    case AvatarIkGoal::RightFoot: return "RightFoot";
    case AvatarIkGoal::LeftHand: return "LeftHand";
    case AvatarIkGoal::RightHand: return "RightHand";
  }
  return "Unknown";
}

// The copy shares the controller and continues from the same parameters and playback positions.
// Event handlers, IK goals and animated values are not carried over, so handlers must be added
// again on the copy.
Animator::Animator(const Animator& other)
    : Component(other),
      m_Controller(other.m_Controller),
      m_Parameters(other.m_Parameters),
      m_Layers(other.m_Layers),
      m_Speed(other.m_Speed),
      m_UpdateMode(other.m_UpdateMode),
      m_ApplyRootMotion(other.m_ApplyRootMotion) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_Controller = std::move(controller);
  // A new controller may miss other receivers, so each missing event name may be logged once more.
  m_ReportedMissingEvents.clear();
  Rebind();
}

// Returns parameters, layers and animated values to the controller's defaults. Event handlers and
// IK goals are kept. Without a controller both arrays stay empty, which makes CheckLayer reject
// every layer.
void Animator::Rebind() {
  m_Parameters.clear();
  m_Layers.clear();
  m_AnimatedValues.clear();
  m_DeltaPosition = glm::vec3(0.0f);
  m_Velocity = glm::vec3(0.0f);
  if (!m_Controller) {
    return;
  }
  for (const AnimatorParameter& p : m_Controller->GetParameters()) {
    ParameterValue value;
    // Int parameters also fill the float field, so GetFloat and a state's speed parameter can read
    // f whatever the numeric type.
    value.f = p.type == AnimatorParameterType::Int ? static_cast<float>(p.defaultInt) : p.defaultFloat;
    value.i = p.defaultInt;
    value.b = p.defaultBool;
    m_Parameters.push_back(value);
  }
  for (const AnimatorLayer& layer : m_Controller->GetLayers()) {
    LayerRuntime runtime;
    // A layer without states gets -1, for which StateOf returns null; such a layer then neither
    // advances nor contributes values.
    runtime.current.state = layer.states.empty() ? -1 : layer.defaultState;
    runtime.weight = layer.defaultWeight;
    m_Layers.push_back(runtime);
  }
  if (!m_Layers.empty()) {
    // The base layer has full weight whatever its default says, and SetLayerWeight refuses to
    // change it.
    m_Layers.front().weight = 1.0f;
  }
}

// Carries out the restart that OnDisable asked for. Parameters set between the two calls are
// overwritten by the defaults here.
void Animator::OnEnable() {
  if (m_RebindOnEnable) {
    m_RebindOnEnable = false;
    Rebind();
  }
}

void Animator::OnDisable() {
  // Deactivating the object (not just this component) starts it afresh next time, as a pooled
  // character shown again expects.
  if (!GetGameObject().IsActiveInHierarchy()) {
    m_RebindOnEnable = true;
  }
}

// Finds a parameter and checks that its type suits the request, logging the failure and returning
// -1 otherwise. A valid result also indexes m_Parameters, since Rebind adds one value per
// controller parameter.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, const char* request) const {
  const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
  if (index < 0) {
    log::Error("Animator {} on '{}': parameter '{}' does not exist", request, GetGameObject().GetName(), name);
    return -1;
  }
  const AnimatorParameterType actual = m_Controller->GetParameters()[Index(index)].type;
  // Two looser matches are allowed: bool calls work on triggers and float calls on ints. The
  // reverse is refused, so SetTrigger on a Bool or SetInteger on a Float logs an error.
  const bool fits = actual == type ||
                    (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger) ||
                    (type == AnimatorParameterType::Float && actual == AnimatorParameterType::Int);
  if (!fits) {
    log::Error("Animator {} on '{}': parameter '{}' is a {}", request, GetGameObject().GetName(), name,
               ToString(actual));
    return -1;
  }
  return index;
}

bool Animator::HasParameter(std::string_view name) const {
  return m_Controller && m_Controller->FindParameter(name) >= 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int i = ParameterIndex(name, AnimatorParameterType::Float, "SetFloat");
  if (i >= 0) {
    m_Parameters[Index(i)].f = value;
    // The integer field holds the value with its fraction cut off, 2.9 becoming 2. Conditions on
    // an Int parameter, and the Equals and NotEqual modes, read this field.
    m_Parameters[Index(i)].i = static_cast<int>(value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? m_Parameters[Index(i)].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int i = ParameterIndex(name, AnimatorParameterType::Int, "SetInteger");
  if (i >= 0) {
    m_Parameters[Index(i)].i = value;
    m_Parameters[Index(i)].f = static_cast<float>(value);
  }
}

int Animator::GetInteger(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? m_Parameters[Index(i)].i : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = ParameterIndex(name, AnimatorParameterType::Bool, "SetBool");
  if (i >= 0) {
    m_Parameters[Index(i)].b = value;
  }
}

bool Animator::GetBool(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && m_Parameters[Index(i)].b;
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it, so it
// can wait through several updates.
void Animator::SetTrigger(std::string_view name) {
  const int i = ParameterIndex(name, AnimatorParameterType::Trigger, "SetTrigger");
  if (i >= 0) {
    m_Parameters[Index(i)].b = true;
  }
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = ParameterIndex(name, AnimatorParameterType::Trigger, "ResetTrigger");
  if (i >= 0) {
    m_Parameters[Index(i)].b = false;
  }
}

bool Animator::CheckLayer(int layer, const char* request) const {
  if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) {
    log::Error("Animator {} on '{}': no layer {} (controller {})", request, GetGameObject().GetName(), layer,
               m_Controller ? m_Controller->GetName() : std::string("none"));
    return false;
  }
  return true;
}

// Null stands for no controller or an index out of range, and the helpers below accept it. The
// pointer leads into the controller and lives only as long as that does.
const AnimatorState* Animator::StateOf(int layer, int state) const {
  if (!m_Controller || layer < 0 || state < 0) {
    return nullptr;
  }
  const auto& layers = m_Controller->GetLayers();
  if (Index(layer) >= layers.size() || Index(state) >= layers[Index(layer)].states.size()) {
    return nullptr;
  }
  return &layers[Index(layer)].states[Index(state)];
}

const AnimationClip* Animator::ClipOf(const AnimatorState* state) const {
  // A state that came from StateOf implies a controller, so m_Controller is not tested again here.
  if (state == nullptr || state->clip < 0 || Index(state->clip) >= m_Controller->GetClips().size()) {
    return nullptr;
  }
  return &m_Controller->GetClips()[Index(state->clip)];
}

float Animator::LengthOf(const AnimatorState* state) const {
  const AnimationClip* clip = ClipOf(state);
  // A state without a clip runs for one second, so exit times still mean something.
  return clip == nullptr ? 1.0f : std::max(clip->lengthSeconds, kMinClipLength);
}

float Animator::SpeedOf(const AnimatorState* state) const {
  if (state == nullptr) {
    return 0.0f;
  }
  float speed = state->speed;
  if (state->speedParameter >= 0 && Index(state->speedParameter) < m_Parameters.size()) {
    // The parameter multiplies the authored speed: speed 2 with a parameter of 0.5 plays at 1. A
    // parameter of 0 freezes the state.
    speed *= m_Parameters[Index(state->speedParameter)].f;
  }
  return speed;
}

// Maps the unbounded playback time to a time inside the clip. With a length of 2, a playback time
// of 5 reads at 1 when the clip loops and at 2, its end, when it does not.
float Animator::LocalTime(const AnimatorState* state, double timeSeconds) const {
  const AnimationClip* clip = ClipOf(state);
  const double length = LengthOf(state);
  if (clip != nullptr && clip->loop) {
    return static_cast<float>(std::fmod(std::max(0.0, timeSeconds), length));
  }
  return static_cast<float>(std::clamp(timeSeconds, 0.0, length));
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
  AnimatorStateInfo info;
  info.layer = layer;
  const AnimatorState* state = StateOf(layer, playback.state);
  if (state == nullptr) {
    return info;
  }
  const AnimationClip* clip = ClipOf(state);
  info.name = state->name;
  info.lengthSeconds = clip == nullptr ? 1.0f : clip->lengthSeconds;
  // The time is not wrapped, so 2.5 means halfway through the third loop, and a finished clip that
  // does not loop goes on past 1.
  info.normalizedTime = static_cast<float>(playback.timeSeconds / LengthOf(state));
  info.speed = SpeedOf(state);
  info.loop = clip != nullptr && clip->loop;
  return info;
}

// Switches the layer at once, dropping any blend in progress. On failure it logs, returns false
// and leaves playback as it was.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!m_Controller) {
    log::Error("Animator Play on '{}': no controller (state '{}')", GetGameObject().GetName(), stateName);
    return false;
  }
  if (!CheckLayer(layer, "Play")) {
    return false;
  }
  const int state = m_Controller->FindState(layer, stateName);
  if (state < 0) {
    log::Error("Animator Play on '{}': state '{}' not found in layer {} of controller {}", GetGameObject().GetName(),
               stateName, layer, m_Controller->GetName());
    return false;
  }
  LayerRuntime& runtime = m_Layers[Index(layer)];
  runtime.inTransition = false;
  runtime.next = Playback{};
  runtime.current.state = state;
  // Negative start positions count as 0. Values above 1 are kept: 1.5 on a 2 second state starts
  // at 3 seconds.
  runtime.current.timeSeconds = std::max(0.0f, normalizedTime) * LengthOf(StateOf(layer, state));
  return true;
}

// The duration is a fraction of the current state's length, unlike CrossFadeInFixedTime, which
// takes seconds.
bool Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedOffset) {
  if (!m_Controller || !CheckLayer(layer, "CrossFade")) {
    if (!m_Controller) {
      log::Error("Animator CrossFade on '{}': no controller (state '{}')", GetGameObject().GetName(), stateName);
    }
    return false;
  }
  const int state = m_Controller->FindState(layer, stateName);
  if (state < 0) {
    log::Error("Animator CrossFade on '{}': state '{}' not found in layer {} of controller {}",
               GetGameObject().GetName(), stateName, layer, m_Controller->GetName());
    return false;
  }
  // For example, 0.25 on a current state of 2 seconds blends for 0.5 seconds.
  const float sourceLength = LengthOf(StateOf(layer, m_Layers[Index(layer)].current.state));
  return StartCrossFade(layer, state, normalizedDuration * sourceLength, normalizedOffset);
}

bool Animator::CrossFadeInFixedTime(std::string_view stateName, float durationSeconds, int layer,
                                    float normalizedOffset) {
  if (!m_Controller || !CheckLayer(layer, "CrossFadeInFixedTime")) {
    if (!m_Controller) {
      log::Error("Animator CrossFadeInFixedTime on '{}': no controller (state '{}')", GetGameObject().GetName(),
                 stateName);
    }
    return false;
  }
  const int state = m_Controller->FindState(layer, stateName);
  if (state < 0) {
    log::Error("Animator CrossFadeInFixedTime on '{}': state '{}' not found in layer {} of controller {}",
               GetGameObject().GetName(), stateName, layer, m_Controller->GetName());
    return false;
  }
  return StartCrossFade(layer, state, durationSeconds, normalizedOffset);
}

// Shared by both cross-fades and by EvaluateTransitions. The caller must have checked the layer
// and the state, as neither index is tested here.
bool Animator::StartCrossFade(int layer, int state, float durationSeconds, float normalizedOffset) {
  LayerRuntime& runtime = m_Layers[Index(layer)];
  const double start = std::max(0.0f, normalizedOffset) * LengthOf(StateOf(layer, state));
  // Written as a negation so that NaN also takes the immediate switch. A blend therefore always
  // has a positive duration, which Update and EvaluateCurves divide by.
  if (!(durationSeconds > 0.0f)) {
    runtime.inTransition = false;
    runtime.next = Playback{};
    runtime.current = Playback{state, start};
    return true;
  }
  // Interrupting a blend keeps the state that was blending in as the source.
  if (runtime.inTransition) {
    runtime.current = runtime.next;
  }
  runtime.next = Playback{state, start};
  runtime.inTransition = true;
  runtime.transitionElapsed = 0.0f;
  runtime.transitionDuration = durationSeconds;
  return true;
}

bool Animator::IsInTransition(int layer) const {
  if (!CheckLayer(layer, "IsInTransition")) {
    return false;
  }
  return m_Layers[Index(layer)].inTransition;
}

// During a blend this describes the state being left; GetNextStateInfo describes the one coming
// in.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (!CheckLayer(layer, "GetCurrentStateInfo")) {
    return AnimatorStateInfo{};
  }
  return InfoOf(layer, m_Layers[Index(layer)].current);
}

// Returns an empty name for a bad layer without logging, unlike GetCurrentStateInfo. The view
// points into the controller's state, so copy it if it must outlive the controller.
std::string_view Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) {
    return {};
  }
  const AnimatorState* state = StateOf(layer, m_Layers[Index(layer)].current.state);
  return state != nullptr ? std::string_view(state->name) : std::string_view();
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (!CheckLayer(layer, "GetNextStateInfo")) {
    return AnimatorStateInfo{};
  }
  const LayerRuntime& runtime = m_Layers[Index(layer)];
  // Outside a blend only the layer number is filled in.
  if (!runtime.inTransition) {
    AnimatorStateInfo none;
    none.layer = layer;
    return none;
  }
  return InfoOf(layer, runtime.next);
}

int Animator::GetLayerCount() const { return static_cast<int>(m_Layers.size()); }

int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!m_Controller) {
    return -1;
  }
  const auto& layers = m_Controller->GetLayers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == layerName) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return CheckLayer(layer, "GetLayerWeight") ? m_Layers[Index(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Layer 0 is ignored without a message, which keeps the base layer at the full weight set by
  // Rebind.
  if (CheckLayer(layer, "SetLayerWeight") && layer > 0) {
    m_Layers[Index(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
  }
}

float Animator::GetClipLength(std::string_view clipName) const {
  if (!m_Controller) {
    return 0.0f;
  }
  const AnimationClip* clip = m_Controller->GetClip(clipName);
  return clip == nullptr ? 0.0f : clip->lengthSeconds;
}

// Reads a value that EvaluateCurves stored because it is no transform property. A value stays
// readable after its clip stops playing, until Rebind clears the map. When nothing is found, the
// output is left untouched.
bool Animator::GetAnimatedFloat(std::string_view property, float& value, std::string_view path) const {
  std::string key(path);
  // The key must be built just as EvaluateCurves builds it, path first, then '|', then the
  // property.
  key += '|';
  key += property;
  auto it = m_AnimatedValues.find(key);
  if (it == m_AnimatedValues.end()) {
    return false;
  }
  value = it->second;
  return true;
}

// Several handlers may share a name and each is called. The token identifies this one entry for
// RemoveEventHandler.
int Animator::AddEventHandler(std::string functionName, EventHandler handler) {
  const int token = m_Handlers.nextToken++;
  m_Handlers.entries.push_back({token, std::move(functionName), std::move(handler)});
  return token;
}

void Animator::RemoveEventHandler(int token) {
  auto& entries = m_Handlers.entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(), [token](const auto& e) { return e.token == token; }),
                entries.end());
}

// Goal positions and rotations persist between updates, but RunIkPass clears the weights first, so
// a receiver has to set its weights again in each pass.
void Animator::SetIKPosition(AvatarIkGoal goal, const glm::vec3& position) { m_IkGoals[Index(goal)].position = position; }
void Animator::SetIKRotation(AvatarIkGoal goal, const glm::quat& rotation) { m_IkGoals[Index(goal)].rotation = rotation; }
void Animator::SetIKPositionWeight(AvatarIkGoal goal, float weight) {
  m_IkGoals[Index(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIkGoal goal, float weight) {
  m_IkGoals[Index(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
glm::vec3 Animator::GetIKPosition(AvatarIkGoal goal) const { return m_IkGoals[Index(goal)].position; }
glm::quat Animator::GetIKRotation(AvatarIkGoal goal) const { return m_IkGoals[Index(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIkGoal goal) const { return m_IkGoals[Index(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIkGoal goal) const { return m_IkGoals[Index(goal)].rotationWeight; }

// All conditions must hold, so a transition without conditions passes. An invalid parameter index
// makes the whole transition fail.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    if (c.parameter < 0 || Index(c.parameter) >= m_Parameters.size()) {
      return false;
    }
    const ParameterValue& v = m_Parameters[Index(c.parameter)];
    const bool isInt = m_Controller->GetParameters()[Index(c.parameter)].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v.b; break;
      case AnimatorConditionMode::IfNot: holds = !v.b; break;
      case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
      case AnimatorConditionMode::Less: holds = number < c.threshold; break;
      // Equals and NotEqual compare whole numbers, so a threshold of 2.0 matches the integer value
      // 2.
      case AnimatorConditionMode::Equals: holds = v.i == static_cast<int>(c.threshold); break;
      case AnimatorConditionMode::NotEqual: holds = v.i != static_cast<int>(c.threshold); break;
    }
    if (!holds) {
      return false;
    }
  }
  return true;
}

// Runs only for the transition that was chosen; triggers tested by rejected ones stay set.
// ConditionsHold has already checked the parameter indices used here.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    if (m_Controller->GetParameters()[Index(c.parameter)].type == AnimatorParameterType::Trigger) {
      m_Parameters[Index(c.parameter)].b = false;
    }
  }
}

// Moves one playback forward and collects the events it passes. It calls no handler, so the layer
// records cannot change under Update's loop.
void Animator::AdvancePlayback(int layer, Playback& playback, float step, std::vector<PendingEvent>& events) {
  const AnimatorState* state = StateOf(layer, playback.state);
  if (state == nullptr) {
    return;
  }
  const double from = playback.timeSeconds;
  // Reverse play stops at 0, but there is no upper bound, so exit times beyond the first loop can
  // still be reached.
  const double to = std::max(0.0, from + static_cast<double>(step) * SpeedOf(state));
  playback.timeSeconds = to;
  const AnimationClip* clip = ClipOf(state);
  // Events are collected only when time moves forward; reverse or frozen playback passes none.
  if (clip == nullptr || clip->events.empty() || !(to > from)) {
    return;
  }
  // Events fire over [from, to): one at time 0 fires on the first step after the state starts.
  if (clip->loop) {
    const double length = LengthOf(state);
    // Every loop touched by the step is searched. With a length of 2 and a step from 1.5 to 2.5,
    // loops 0 and 1 are tried; an event at 0.25 gives 0.25 and 2.25, and only the second falls in
    // the range.
    const double firstLoop = std::floor(from / length);
    const double lastLoop = std::min(std::floor(to / length), firstLoop + kMaxEventLoops);
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
      for (const AnimationEvent& event : clip->events) {
        const double at = loop * length + event.timeSeconds;
        if (at >= from && at < to) {
          events.push_back({&event, clip});
        }
      }
    }
  } else {
    // An event at the very end fires on the step that reaches the end, even when an exit-time
    // transition leaves the state on that same step.
    const double length = clip->lengthSeconds;
    for (const AnimationEvent& event : clip->events) {
      // An event authored beyond the clip's length also counts as being at the end. On a clip of 1
      // second, a step from 0.9 to 1.0 fires an event at 1.0, which the half-open test would leave
      // for the next step.
      const bool atEnd = event.timeSeconds >= length;
      const bool passed = atEnd ? (from < length && to >= length)
                                : (event.timeSeconds >= from && event.timeSeconds < to);
      if (passed) {
        events.push_back({&event, clip});
      }
    }
  }
}

// Picks at most one transition for a layer that is not blending. previousTime is the state's time
// before this update's advance and is needed to tell whether an exit time was just passed.
void Animator::EvaluateTransitions(int layer, double previousTime) {
  LayerRuntime& runtime = m_Layers[Index(layer)];
  const AnimatorLayer& def = m_Controller->GetLayers()[Index(layer)];
  const AnimatorState* state = StateOf(layer, runtime.current.state);
  if (state == nullptr) {
    return;
  }
  const double length = LengthOf(state);
  const double n0 = previousTime / length;
  const double n1 = runtime.current.timeSeconds / length;
  const AnimationClip* clip = ClipOf(state);
  const bool loops = clip != nullptr && clip->loop;
  auto exitReached = [&](const AnimatorTransition& t) {
    if (!t.hasExitTime) {
      return true;
    }
    // With e = 0.75, moving from 1.7 to 1.8 loops raises the floor from 0 to 1 and counts as
    // reached. Moving from 1.8 to 1.9 gives 1 both times and does not, so conditions must hold on
    // the very update that passes the fraction.
    const double e = t.exitTime;
    if (loops && e < 1.0) {
      // Once per loop: the fraction e of some loop was passed in this update.
      return n1 >= e && std::floor(n1 - e) > std::floor(n0 - e);
    }
    // Here the exit time stays reached once passed, so the transition can wait for its conditions
    // on later updates.
    return n1 >= e;
  };
  const AnimatorTransition* chosen = nullptr;
  // The first pass looks at transitions from any state, the second at those leaving the current
  // state. Within a pass the first match in the controller's order wins, so that order sets the
  // priority.
  for (int pass = 0; pass < 2 && chosen == nullptr; ++pass) {
    for (const AnimatorTransition& t : def.transitions) {
      const bool anyState = t.fromState < 0;
      if ((pass == 0) != anyState) {
        continue;
      }
      // A transition from any state is skipped when it leads to the state already playing;
      // otherwise a condition that stays true would restart that state again and again.
      if (anyState ? t.toState == runtime.current.state : t.fromState != runtime.current.state) {
        continue;
      }
      if (exitReached(t) && ConditionsHold(t)) {
        chosen = &t;
        break;
      }
    }
  }
  if (chosen == nullptr) {
    return;
  }
  ConsumeTriggers(*chosen);
  StartCrossFade(layer, chosen->toState, chosen->durationSeconds, chosen->offset);
}

// Takes one velocity sample at the time already reached and multiplies it by the scaled step. The
// result is in the object's local frame; ApplyRootMotion rotates it.
glm::vec3 Animator::LocalRootDelta(int layer, const Playback& playback, float step) const {
  const AnimatorState* state = StateOf(layer, playback.state);
  const AnimationClip* clip = ClipOf(state);
  if (clip == nullptr) {
    return glm::vec3(0.0f);
  }
  const float t = LocalTime(state, playback.timeSeconds);
  const glm::vec3 velocity(clip->rootVelocityX.Evaluate(t), clip->rootVelocityY.Evaluate(t),
                           clip->rootVelocityZ.Evaluate(t));
  return velocity * (step * SpeedOf(state));
}

void Animator::Update(float deltaSeconds) {
  if (!m_Controller || IsDestroyed() || m_Layers.empty()) {
    return;
  }
  // Counted even when the step is zero, since curves and the IK pass still run then. RunIkPass
  // stores this number with its goals.
  ++m_UpdateCount;
  const float step = deltaSeconds * m_Speed;
  std::vector<PendingEvent> events;
  glm::vec3 localDelta(0.0f);
  if (step != 0.0f) {
    for (int layer = 0; layer < static_cast<int>(m_Layers.size()); ++layer) {
      LayerRuntime& runtime = m_Layers[Index(layer)];
      // Saved before the advance, because EvaluateTransitions needs both ends of the step.
      const double previousTime = runtime.current.timeSeconds;
      AdvancePlayback(layer, runtime.current, step, events);
      float nextWeight = 0.0f;
      if (runtime.inTransition) {
        AdvancePlayback(layer, runtime.next, step, events);
        // The absolute value lets a blend finish while the animator plays backwards.
        runtime.transitionElapsed += std::abs(step);
        nextWeight = std::clamp(runtime.transitionElapsed / runtime.transitionDuration, 0.0f, 1.0f);
      }
      if (layer == 0) {
        // Only the base layer moves the object. During a blend both states contribute: at a next
        // weight of 0.25, the outgoing state gives three quarters of its movement and the incoming
        // one a quarter.
        localDelta = LocalRootDelta(layer, runtime.current, step) * (1.0f - nextWeight);
        if (runtime.inTransition) {
          localDelta += LocalRootDelta(layer, runtime.next, step) * nextWeight;
        }
      }
      if (runtime.inTransition) {
        if (runtime.transitionElapsed >= runtime.transitionDuration) {
          // The incoming state has already advanced in this update, so it becomes current at its
          // own time and does not start over.
          runtime.current = runtime.next;
          runtime.next = Playback{};
          runtime.inTransition = false;
        }
      } else {
        // Transitions are considered only outside a blend and after the advance. One that starts a
        // blend here begins to progress on the next update.
        EvaluateTransitions(layer, previousTime);
      }
    }
  }
  // Handlers run after all layers have advanced, so a Play call made by one is not advanced until
  // the next update but already shows in this update's curves.
  DispatchEvents(events);
  // A handler may have destroyed the animator or removed its controller, and the remaining steps
  // need both.
  if (IsDestroyed() || !m_Controller) {
    return;
  }
  ApplyRootMotion(deltaSeconds, localDelta);
  EvaluateCurves();
  RunIkPass();
}

void Animator::DispatchEvents(const std::vector<PendingEvent>& events) {
  // The controller may be replaced by a handler; keep the clips alive meanwhile.
  const std::shared_ptr<const AnimatorController> keep = m_Controller;
  GameObject& object = GetGameObject();
  for (const PendingEvent& pending : events) {
    if (IsDestroyed()) {
      return;
    }
    const AnimationEvent& event = *pending.event;
    bool handled = false;
    for (std::size_t i = 0; i < m_Handlers.entries.size(); ++i) {
      if (m_Handlers.entries[i].name == event.functionName) {
        handled = true;
        // Calls a copy, because a handler that adds or removes handlers may move or erase the
        // stored one while it runs.
        EventHandler handler = m_Handlers.entries[i].handler;
        handler(event);
      }
    }
    // The size is read again on each turn, as a called method may change the object's component
    // list.
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
      Component& component = object.GetComponentAt(i);
      if (component.IsDestroyed() || !component.IsActiveAndEnabled()) {
        continue;
      }
      auto* receiver = dynamic_cast<AnimationEventReceiver*>(&component);
      if (receiver == nullptr) {
        continue;
      }
      if (const AnimationEventMethods::Method* method = receiver->AnimationEvents().Find(event.functionName)) {
        handled = true;
        (*method)(event);
      }
    }
    // Each missing function name is logged once, until SetController empties the list, so a
    // looping clip does not fill the log.
    if (!handled && std::find(m_ReportedMissingEvents.begin(), m_ReportedMissingEvents.end(), event.functionName) ==
                        m_ReportedMissingEvents.end()) {
      m_ReportedMissingEvents.push_back(event.functionName);
      log::Error("Animation event '{}' of clip '{}' on '{}' has no receiver", event.functionName, pending.clip->name,
                 object.GetName());
    }
  }
}

void Animator::ApplyRootMotion(float deltaSeconds, const glm::vec3& localDelta) {
  Transform& transform = GetTransform();
  m_RootRotation = transform.GetRotation();
  m_DeltaPosition = m_RootRotation * localDelta;
  // Divides by the unscaled delta, so play speed shows in the velocity: 2 metres per second at
  // play speed 1.5 over 0.1 seconds moves 0.3 metres and gives 3. A delta of 0 gives zero
  // velocity.
  m_Velocity = deltaSeconds > 0.0f ? m_DeltaPosition / deltaSeconds : glm::vec3(0.0f);
  m_RootPosition = transform.GetPosition() + m_DeltaPosition;
  // Delta, velocity and root position are already updated here, so they can be read even when root
  // motion is not applied.
  if (!m_ApplyRootMotion) {
    return;
  }
  GameObject& object = GetGameObject();
  bool received = false;
  for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
    Component& component = object.GetComponentAt(i);
    if (component.IsDestroyed() || !component.IsActiveAndEnabled()) {
      continue;
    }
    if (auto* receiver = dynamic_cast<RootMotionReceiver*>(&component)) {
      // An active receiver takes over the movement: the transform is then not moved below, and the
      // receiver has to apply the step itself.
      received = true;
      receiver->OnRootMotionStep(*this);
      if (IsDestroyed()) {
        return;
      }
    }
  }
  if (!received && m_DeltaPosition != glm::vec3(0.0f)) {
    transform.SetPosition(m_RootPosition);
  }
}

void Animator::EvaluateCurves() {
  // Blend every bound value over the playing states of each layer, higher layers over lower.
  std::map<std::pair<std::string, std::string>, float> values;
  for (int layer = 0; layer < static_cast<int>(m_Layers.size()); ++layer) {
    const LayerRuntime& runtime = m_Layers[Index(layer)];
    if (runtime.weight <= 0.0f) {
      continue;
    }
    std::map<std::pair<std::string, std::string>, Accumulated> layerValues;
    const float nextWeight =
        runtime.inTransition ? std::clamp(runtime.transitionElapsed / runtime.transitionDuration, 0.0f, 1.0f) : 0.0f;
    auto accumulate = [&](const Playback& playback, float weight) {
      const AnimatorState* state = StateOf(layer, playback.state);
      const AnimationClip* clip = ClipOf(state);
      // Entries with no weight are never added, so the division by a.weight below cannot meet
      // zero.
      if (clip == nullptr || clip->curves.empty() || weight <= 0.0f) {
        return;
      }
      const float t = LocalTime(state, playback.timeSeconds);
      for (const AnimationCurveBinding& b : clip->curves) {
        Accumulated& a = layerValues[{b.path, b.property}];
        a.weighted += b.curve.Evaluate(t) * weight;
        a.weight += weight;
      }
    };
    accumulate(runtime.current, 1.0f - nextWeight);
    if (runtime.inTransition) {
      accumulate(runtime.next, nextWeight);
    }
    for (const auto& [key, a] : layerValues) {
      // Dividing by the gathered weight keeps a value at full strength when only one state of the
      // blend animates it: 4 at weight 0.75 gives 3 / 0.75 = 4.
      const float layerValue = a.weighted / a.weight;
      auto it = values.find(key);
      // The first layer to animate a value sets it in full, whatever its weight. Later layers pull
      // it towards theirs: 2 below and 4 above at weight 0.25 give 2.5.
      values[key] = it == values.end() ? layerValue : it->second + (layerValue - it->second) * runtime.weight;
    }
  }
  if (values.empty()) {
    return;
  }
  // Gathers the animated axes of one transform so that each property is written once, with the
  // current pose filling in the axes that have no curve.
  struct TransformWrite {
    Transform* transform = nullptr;
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 scale;
    bool position3[3] = {false, false, false};
    bool euler3[3] = {false, false, false};
    bool scale3[3] = {false, false, false};
  };
  std::map<std::string, TransformWrite> writes;
  for (const auto& [key, value] : values) {
    const std::string& path = key.first;
    const std::string& property = key.second;
    // Splits at the last dot, so "localPosition.x" gives the base "localPosition" and the axis
    // "x". A name without a dot has no axis and is stored as a plain value.
    const auto dot = property.rfind('.');
    const std::string base = dot == std::string::npos ? property : property.substr(0, dot);
    const std::string axis = dot == std::string::npos ? std::string() : property.substr(dot + 1);
    const int component = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : -1;
    const bool isTransform = component >= 0 && (base == "localPosition" || base == "localEulerAngles" || base == "localScale");
    if (!isTransform) {
      m_AnimatedValues[path + "|" + property] = value;
      continue;
    }
    auto found = writes.find(path);
    if (found == writes.end()) {
      Transform* target = path.empty() ? &GetTransform() : GetTransform().Find(path);
      // Curves whose path matches no child are skipped without a message.
      if (target == nullptr) {
        continue;
      }
      TransformWrite w;
      w.transform = target;
      // The starting pose is read once per path, before any write. If only localPosition.y is
      // animated, x and z are written back unchanged.
      w.position = target->GetLocalPosition();
      w.euler = target->GetLocalEulerAngles();
      w.scale = target->GetLocalScale();
      found = writes.emplace(path, w).first;
    }
    TransformWrite& w = found->second;
    const auto c = static_cast<glm::length_t>(component);
    if (base == "localPosition") {
      w.position[c] = value;
      w.position3[component] = true;
    } else if (base == "localEulerAngles") {
      w.euler[c] = value;
      w.euler3[component] = true;
    } else {
      w.scale[c] = value;
      w.scale3[component] = true;
    }
  }
  for (auto& [path, w] : writes) {
    if (w.position3[0] || w.position3[1] || w.position3[2]) {
      w.transform->SetLocalPosition(w.position);
    }
    // Rotation is rebuilt from Euler angles only when one of them is animated, which spares other
    // rotations the conversion.
    if (w.euler3[0] || w.euler3[1] || w.euler3[2]) {
      w.transform->SetLocalRotation(math::FromEuler(w.euler));
    }
    if (w.scale3[0] || w.scale3[1] || w.scale3[2]) {
      w.transform->SetLocalScale(w.scale);
    }
  }
}

// Asks the active IK receivers for their goals, once for each layer with an IK pass. Without such
// a layer it returns early and leaves goals, weights and the last result untouched.
void Animator::RunIkPass() {
  const auto& layers = m_Controller->GetLayers();
  const bool anyIk = std::any_of(layers.begin(), layers.end(), [](const AnimatorLayer& l) { return l.ikPass; });
  if (!anyIk) {
    return;
  }
  for (IkGoalState& goal : m_IkGoals) {
    // Weights start at zero, so a goal that no receiver sets in this pass has no influence.
    // Positions and rotations keep their last values.
    goal.positionWeight = 0.0f;
    goal.rotationWeight = 0.0f;
  }
  GameObject& object = GetGameObject();
  for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
    if (!layers[Index(layer)].ikPass) {
      continue;
    }
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
      Component& component = object.GetComponentAt(i);
      if (component.IsDestroyed() || !component.IsActiveAndEnabled()) {
        continue;
      }
      if (auto* receiver = dynamic_cast<AnimatorIkReceiver*>(&component)) {
        receiver->OnIkPass(*this, layer);
        if (IsDestroyed()) {
          return;
        }
      }
    }
  }
  // Published only after all receivers have run, so the stored goals hold the combined result. The
  // update index tells which update they belong to.
  m_LastIk.updateIndex = m_UpdateCount;
  m_LastIk.goals = m_IkGoals;
}

}  // namespace sniper::engine
