#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AvatarIkGoal.h"
#include "engine/scene/Component.h"

namespace sniper::engine {

// Which clock the animation system feeds an animator: game time (stops at game speed 0) or
// real time.
enum class AnimatorUpdateMode : std::uint8_t { Normal = 0, UnscaledTime = 1 };
const char* ToString(AnimatorUpdateMode mode);

struct AnimatorStateInfo {
  std::string name;  // "" when the layer plays nothing
  int layer = 0;
  float normalizedTime = 0.0f;  // play time / clip length; keeps growing past 1 (and loops)
  float lengthSeconds = 0.0f;
  float speed = 1.0f;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// Plays an AnimatorController on its object. Each Update(delta):
//   1. every layer advances its state (and the state it blends into) by delta x speed; when not
//      in a transition, the first transition whose conditions and exit time hold starts (any-state
//      transitions first) and the triggers it tests are consumed;
//   2. the clip events passed in this update are called, once each, also across loops;
//   3. root motion: the clips' root velocity gives GetDeltaPosition and GetVelocity; with
//      apply-root-motion on, RootMotionReceiver components get the step, or (with none) the
//      transform moves by the delta;
//   4. animated curves are written to the bound transforms (bones are plain transforms, so with
//      the animator disabled a ragdoll drives them);
//   5. the IK pass: goal weights start the pass at 0, AnimatorIkReceiver components set goals
//      for every layer whose IK pass is on, and the result is kept as GetLastIk.
// Speed 0 (or a zero delta) freezes everything: no time, no transition, no root motion.
// Main thread only; the AnimationSystem drives live animators in the Animation stage.
class Animator : public Component {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  Animator() = default;
  Animator(const Animator& other);

  // Resets parameters to their defaults and every layer to its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* GetController() const { return m_Controller.get(); }
  const std::shared_ptr<const AnimatorController>& GetControllerShared() const { return m_Controller; }
  // Back to the default states and parameter values (also done when the object is reactivated).
  void Rebind();

  // Parameters. An unknown name or a wrong type logs one error; getters then return 0 / false.
  bool HasParameter(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // also reads a trigger
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Starts a state at a normalized time, cancelling a transition on that layer. Takes effect at
  // once; Update(0) then evaluates the pose without moving time. False (and one error) for an
  // unknown layer or state.
  bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  // Blends from what plays now into the state over a duration given as a fraction of the current
  // state's length (CrossFadeInFixedTime: in seconds), starting the state at normalizedOffset.
  // A duration of 0 switches at once. IsInTransition holds from the call until the blend ends.
  bool CrossFade(std::string_view stateName, float normalizedDuration, int layer = 0, float normalizedOffset = 0.0f);
  bool CrossFadeInFixedTime(std::string_view stateName, float durationSeconds, int layer = 0,
                            float normalizedOffset = 0.0f);

  void Update(float deltaSeconds);

  bool IsInTransition(int layer) const;
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  // The name of the state a layer plays, without copying it; "" for an unknown layer or none.
  std::string_view GetCurrentStateName(int layer) const;
  // The state being blended into; empty name when not in a transition.
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  int GetLayerCount() const;
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  float GetSpeed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  AnimatorUpdateMode GetUpdateMode() const { return m_UpdateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }
  bool GetApplyRootMotion() const { return m_ApplyRootMotion; }
  void SetApplyRootMotion(bool apply) { m_ApplyRootMotion = apply; }

  // Root motion of the last update, in world space: the position the root reaches (the
  // object's position before the step plus the delta), the delta and delta / time.
  glm::vec3 GetRootPosition() const { return m_RootPosition; }
  glm::quat GetRootRotation() const { return m_RootRotation; }
  glm::vec3 GetDeltaPosition() const { return m_DeltaPosition; }
  glm::vec3 GetVelocity() const { return m_Velocity; }

  // The length of the controller's first clip of that name; 0 when none (or no controller).
  float GetClipLength(std::string_view clipName) const;
  // A non-transform curve value of the last update ("" path: curves on the object itself).
  bool GetAnimatedFloat(std::string_view property, float& value, std::string_view path = "") const;

  // Handlers called with the receivers on the object; returns a token for RemoveEventHandler.
  // Handlers are not copied with the component.
  int AddEventHandler(std::string functionName, EventHandler handler);
  void RemoveEventHandler(int token);

  // IK goals for the current pass (world space); weights are clamped to [0, 1].
  void SetIKPosition(AvatarIkGoal goal, const glm::vec3& position);
  void SetIKRotation(AvatarIkGoal goal, const glm::quat& rotation);
  void SetIKPositionWeight(AvatarIkGoal goal, float weight);
  void SetIKRotationWeight(AvatarIkGoal goal, float weight);
  glm::vec3 GetIKPosition(AvatarIkGoal goal) const;
  glm::quat GetIKRotation(AvatarIkGoal goal) const;
  float GetIKPositionWeight(AvatarIkGoal goal) const;
  float GetIKRotationWeight(AvatarIkGoal goal) const;
  // The goals the last IK pass ended with.
  const IkFrameRecord& GetLastIk() const { return m_LastIk; }

  std::int64_t GetUpdateCount() const { return m_UpdateCount; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playback {
    int state = -1;
    double timeSeconds = 0.0;  // play time of the state, not wrapped
  };
  struct LayerRuntime {
    Playback current;
    Playback next;
    bool inTransition = false;
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    float weight = 1.0f;
  };
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct PendingEvent {
    const AnimationEvent* event = nullptr;
    const AnimationClip* clip = nullptr;
  };
  // Handlers capture their owner, so a copied animator starts without them.
  struct HandlerList {
    struct Entry {
      int token = 0;
      std::string name;
      EventHandler handler;
    };
    HandlerList() = default;
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) {
      entries.clear();
      return *this;
    }
    std::vector<Entry> entries;
    int nextToken = 1;
  };
  struct Accumulated {
    float weighted = 0.0f;
    float weight = 0.0f;
  };

  int ParameterIndex(std::string_view name, AnimatorParameterType type, const char* request) const;
  bool CheckLayer(int layer, const char* request) const;
  const AnimatorState* StateOf(int layer, int state) const;
  const AnimationClip* ClipOf(const AnimatorState* state) const;
  float LengthOf(const AnimatorState* state) const;
  float SpeedOf(const AnimatorState* state) const;
  float LocalTime(const AnimatorState* state, double timeSeconds) const;
  AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void ConsumeTriggers(const AnimatorTransition& transition);
  bool StartCrossFade(int layer, int state, float durationSeconds, float normalizedOffset);
  void AdvancePlayback(int layer, Playback& playback, float step, std::vector<PendingEvent>& events);
  void EvaluateTransitions(int layer, double previousTime);
  glm::vec3 LocalRootDelta(int layer, const Playback& playback, float step) const;
  void DispatchEvents(const std::vector<PendingEvent>& events);
  void ApplyRootMotion(float deltaSeconds, const glm::vec3& localDelta);
  void EvaluateCurves();
  void RunIkPass();

  std::shared_ptr<const AnimatorController> m_Controller;
  std::vector<ParameterValue> m_Parameters;
  std::vector<LayerRuntime> m_Layers;
  float m_Speed = 1.0f;
  AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
  bool m_ApplyRootMotion = false;
  bool m_RebindOnEnable = false;
  glm::vec3 m_RootPosition{0.0f};
  glm::quat m_RootRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_DeltaPosition{0.0f};
  glm::vec3 m_Velocity{0.0f};
  std::array<IkGoalState, kAvatarIkGoalCount> m_IkGoals{};
  IkFrameRecord m_LastIk;
  std::unordered_map<std::string, float> m_AnimatedValues;
  std::vector<std::string> m_ReportedMissingEvents;
  HandlerList m_Handlers;
  std::int64_t m_UpdateCount = 0;
};

}  // namespace sniper::engine
