#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "targets/ragdoll/RagdollTypes.h"

namespace sniper::targets {

// Switches a character's bones between animation (kinematic bodies on the inactive layer) and
// physics (dynamic bodies on the active layer), throws them at a hit's velocities, and blends the
// pose back to the animator. Velocities are tracked in the frame step; everything else runs in
// the late frame step, after the animator has posed the bones. Every bone needs a rigid body,
// at least one collider and a BodyColliderScript; the animator sits on the manager's object.
class RagdollManager : public engine::Component {
 public:
  static constexpr float kRagdollTimeLimitSeconds = 6.0f;
  static constexpr float kGroundProbeLift = 0.01f;
  static constexpr float kGroundProbeDistance = 20.0f;
  // A fallen body whose root and its first bone (the trunk) move slower than the rest speed, and
  // every other bone slower than the limb speed, for the rest time is put to sleep: it costs the
  // world nothing until something touches it, and a limb left trembling between the ground and
  // its joint's limit lies still.
  static constexpr float kRestSpeed = 0.3f;
  static constexpr float kRestLimbSpeed = 1.0f;
  static constexpr float kRestSeconds = 0.5f;

  RagdollManager() = default;
  RagdollManager(const RagdollManager& other);
  ~RagdollManager() override = default;

  // Set on the character asset. Bone 0 is the root (pelvis).
  std::vector<engine::ObjectHandle> RagdollBones;
  std::string activeColLayerName = "RagdollActive";
  std::string inactiveColLayerName = "RagdollInactive";
  bool useJoints = true;
  float blendTime = 0.4f;
  float hitTimeInterval = 0.25f;
  HitIntervalMode hitInterval = HitIntervalMode::Always;

  RagdollEventHandler OnBlendEnd;
  RagdollEventHandler OnTimeEnd;
  RagdollEventHandler LastEvent;
  RagdollEventHandler OnGetUpFunc;
  RagdollEventHandler OnHit;
  RagdollEventHandler OnStartTransition;

  virtual void BeginBlend();
  virtual void Initialize();
  virtual int BodyPartCount() const = 0;
  virtual void EnablePhysics(bool gravity);
  virtual void DisablePhysics(bool asTriggers);

  // Stored now, applied in the next late step.
  void RequestRagdoll(std::vector<int> hitParts, std::optional<glm::vec3> hitVelocity,
                      std::optional<glm::vec3> bodyVelocity, bool force);
  void ApplyRagdoll();
  void RequestBlendToAnimation() { m_BlendRequested = true; }
  // The late step; a direct call moves no time.
  void Step() { Step(0.0f); }
  void Step(float frameSeconds);
  void TrackVelocities(float frameSeconds);
  // Called by the get-up animations' end event.
  void EndGetUp();
  void SetJointedParts(const std::vector<int>& partIndices);

  RagdollState GetState() const { return m_State; }
  engine::Transform* GetRootBone() const;
  bool IsFullRagdoll() const { return m_FullRagdoll; }
  bool IsPhysicsOn() const { return m_PhysicsOn; }
  // The fallen body lies still and its bones sleep.
  bool IsResting() const { return m_Resting; }
  bool AcceptsHits() const { return m_HitsAccepted; }
  bool IsSetUp() const { return m_SetUp; }
  const BodyPartInfo* GetPart(int index) const;
  int GetPartCount() const { return static_cast<int>(m_Parts.size()); }
  const std::vector<int>& GetJointedParts() const { return m_JointedParts; }
  float GetRagdollTimeLimit() const { return m_RagdollTimeLimit; }
  void SetRagdollTimeLimit(float seconds) { m_RagdollTimeLimit = seconds; }
  int GetActiveLayer() const { return m_ActiveLayer; }
  int GetInactiveLayer() const { return m_InactiveLayer; }

  void OnFrameStep(const engine::FrameContext& frame) override;
  void OnLateFrameStep(const engine::FrameContext& frame) override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The base form's steps 1 to 5 of a blend start; false when the ragdoll was not down.
  bool BeginBlendCommon();
  // Places the manager's object on the ground below a point (or at the point when nothing is hit).
  void PlaceOnGround(const glm::vec3& probeStart);
  engine::Animator* GetAnimator() const { return m_Animator.Get(); }
  bool MustGetUp() const { return m_MustGetUp; }
  const std::vector<BodyPartInfo>& Parts() const { return m_Parts; }
  void SaveAnimatorSettings();

 private:
  void BlendStep(float frameSeconds);
  void RagdollStep(float frameSeconds);
  void UpdateRest(float frameSeconds);
  void UpdateHitGate();
  void RestoreAnimatorSettings();

  float m_RagdollTimeLimit = kRagdollTimeLimitSeconds;
  float m_HitTimer = 0.0f;
  float m_BlendTimer = 0.0f;
  std::vector<BodyPartInfo> m_Parts;
  engine::ComponentHandle<engine::Animator> m_Animator;
  bool m_PhysicsOn = true;
  engine::AnimatorUpdateMode m_SavedUpdateMode = engine::AnimatorUpdateMode::Normal;
  bool m_SavedRootMotion = false;
  std::vector<int> m_HitParts;
  std::optional<glm::vec3> m_HitVelocity;
  std::optional<glm::vec3> m_BodyVelocity;
  bool m_ForceRagdoll = false;
  bool m_RagdollRequested = false;
  bool m_BlendRequested = false;
  bool m_HitsAccepted = true;
  bool m_MustGetUp = false;
  bool m_FullRagdoll = false;
  float m_RagdollTimer = 0.0f;
  float m_RestTimer = 0.0f;
  bool m_Resting = false;
  RagdollState m_State = RagdollState::Animated;
  int m_ActiveLayer = -1;
  int m_InactiveLayer = -1;
  std::vector<int> m_JointedParts;
  std::vector<glm::quat> m_AnimatedRotations;
  std::vector<glm::vec3> m_InitialLocalPositions;
  bool m_SetUp = false;
};

}  // namespace sniper::targets
