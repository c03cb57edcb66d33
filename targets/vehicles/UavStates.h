#pragma once

#include <glm/vec3.hpp>

#include "targets/vehicles/UavTargetEntity.h"

// The three states of a drone's machine, made together by UavTargetEntity::BuildStates. Each sets
// its working fields again when entered.
namespace sniper::targets {

// Waits for the scope to open, then flies with a path or hovers without one.
class UavStartState final : public UavTargetEntity::State {
 protected:
  void OnEnter(UavTargetEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnUpdate(UavTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  UavTargetEntity* m_Owner = nullptr;
};

// One eased leg along the path: forward from where the drone stands, or back from the path's end.
class UavFlyState final : public UavTargetEntity::State {
 public:
  bool IsReverse() const { return m_IsReverse; }
  bool IsMoving() const { return m_IsMoving; }
  float GetElapsed() const { return m_Elapsed; }

 protected:
  void OnEnter(UavTargetEntity::Machine& fsm) override;
  void OnUpdate(UavTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  void EndLeg(UavTargetEntity::Machine& fsm);

  UavTargetEntity* m_Owner = nullptr;
  float m_Elapsed = 0.0f;
  bool m_IsMoving = false;
  bool m_IsReverse = false;
  float m_StartOffset = 0.0f;
};

// Between legs: waits its drawn time (the area's first patroller sets off at once). Without a path
// it bobs up and down around the height it had on entry once the wait is over.
class UavHoverState final : public UavTargetEntity::State {
 public:
  static constexpr float kMinBobAmplitude = 0.5f;
  static constexpr float kMaxBobAmplitude = 1.0f;
  float GetWaitTime() const { return m_WaitTime; }
  float GetBobAmplitude() const { return m_BobAmplitude; }
  const glm::vec3& GetBasePosition() const { return m_BasePosition; }

 protected:
  void OnEnter(UavTargetEntity::Machine& fsm) override;
  void OnUpdate(UavTargetEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  UavTargetEntity* m_Owner = nullptr;
  float m_Elapsed = 0.0f;
  bool m_HasDeparted = false;
  float m_WaitTime = 0.0f;
  glm::vec3 m_BasePosition{0.0f};
  float m_BobAmplitude = 1.0f;
  float m_BobTime = 0.0f;
};

}  // namespace sniper::targets
