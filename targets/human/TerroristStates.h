#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "targets/human/TerroristTargetEntity.h"

// The seven states of a soldier's machine. They are one family and are only ever made together
// by TerroristTargetEntity::BuildStates, so they share this header. Each state sets its working
// fields again when entered and keeps its owner only from entry to leave.
namespace sniper::targets {

class TerroristStateBase : public TerroristTargetEntity::State {
 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnLeave(TerroristTargetEntity::Machine& /*fsm*/, bool /*isShutdown*/) override { m_Owner = nullptr; }
  // Paused and alive: a state does nothing in its update.
  bool IsHeld() const { return m_Owner->IsPaused() && !m_Owner->IsDead(); }

  TerroristTargetEntity* m_Owner = nullptr;
};

// The first state of a standing soldier: waits its drawn start delay, then looks out.
class TerroristStartState final : public TerroristStateBase {
 public:
  float GetStartDelay() const { return m_StartDelay; }

 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override;
  void OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  float m_StartDelay = 1.0f;
  float m_Elapsed = 0.0f;
};

// The first state of a crouching or prone soldier: keeps its pose until the alert.
class TerroristHoldPoseState final : public TerroristStateBase {
 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override;
  void OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) override;
};

// A standing soldier at its spot: looks around once, sets off on patrol or reacts to the alert
// while the shooting view is active.
class TerroristLookoutState final : public TerroristStateBase {
 public:
  static constexpr float kLookAroundDelaySeconds = 1.0f;
  float GetPatrolWait() const { return m_PatrolWait; }

 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override;
  void OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) override;

 private:
  float m_Elapsed = 0.0f;
  bool m_PatrolStarted = false;
  bool m_LookedAround = false;
  float m_PatrolWait = 0.0f;
};

// One leg along the patrol path (forward, or backward from its end), on the navigation mesh or
// along the spline, then back to the lookout, or on to the run when alerted.
class TerroristPatrolState final : public TerroristStateBase {
 public:
  static constexpr float kWalkingSpeed = 1.0f;
  static constexpr float kWaypointNearDistance = 5.0f;
  bool IsReversing() const { return m_Reverse; }

 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override;
  void OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  bool UsesNavigation() const;
  bool NavigationStep();
  bool SplineStep(float elapsedSeconds);
  void EndLeg(TerroristTargetEntity::Machine& fsm);

  bool m_AlertedOnPatrol = false;
  float m_TweenTime = 0.0f;
  bool m_Reverse = false;
  int m_WaypointIndex = 0;
  glm::vec3 m_NavTarget{0.0f};
  float m_StartOffset = 0.0f;
  bool m_UseNavigation = false;
};

// Runs to the attack point, on the navigation mesh when the scene has one and straight over the
// ground otherwise, turning to the view near the end; then shoots.
class TerroristRunState final : public TerroristStateBase {
 public:
  static constexpr float kRunningSpeed = 3.0f;
  static constexpr float kArriveDistance = 1.0f;
  static constexpr float kNearDistance = 5.0f;
  static constexpr float kTurnRemainingRatio = 0.25f;

 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override;
  void OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) override;

 private:
  void Arrive(TerroristTargetEntity::Machine& fsm);

  glm::vec3 m_Destination{0.0f};
  bool m_Near = false;
  float m_StartDistance = 0.0f;
  bool m_OnNavMesh = false;
};

// Turns to the view for a second, then aims at a point beside it and fires a burst after a
// random 0 to 3 s and then every 3 to 5 s.
class TerroristShootState final : public TerroristStateBase {
 public:
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kFireHoldSeconds = 0.06f;
  static constexpr float kFirstDelayMax = 3.0f;
  static constexpr float kNextDelayMin = 3.0f;
  static constexpr float kNextDelayMax = 5.0f;

  float GetFireDelay() const { return m_FireDelay; }
  bool IsRightSide() const { return m_SideRoll > 50.0f; }
  bool IsTurned() const { return m_Turned; }

 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override;
  void OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(TerroristTargetEntity::Machine& fsm, bool isShutdown) override;

 private:
  void Aim(float elapsedSeconds);

  float m_Timer = 0.0f;
  float m_FireDelay = 3.0f;
  bool m_Firing = false;
  glm::vec3 m_AimPoint{0.0f};
  float m_TargetPitch = 0.0f;
  float m_TargetYaw = 0.0f;
  float m_Pitch = 0.0f;
  float m_Yaw = 0.0f;
  bool m_Turned = false;
  float m_SideRoll = 0.0f;
  glm::vec3 m_AimOffset{1.0f, 0.0f, 0.0f};
};

// The last state of a life: after 0.5 s asks the level to hide the body once its ragdoll settles.
class TerroristDeadState final : public TerroristStateBase {
 public:
  static constexpr float kHideDelaySeconds = 0.5f;

 protected:
  void OnEnter(TerroristTargetEntity::Machine& fsm) override;
  void OnUpdate(TerroristTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(TerroristTargetEntity::Machine& /*fsm*/, bool /*isShutdown*/) override {}

 private:
  float m_Elapsed = 0.0f;
  bool m_Done = false;
};

}  // namespace sniper::targets
