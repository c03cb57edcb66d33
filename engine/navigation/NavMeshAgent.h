#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace sniper::engine {

class NavMesh;

// Moves its object over the scene's navmesh (the NavigationSystem of its scene) toward a
// destination, one step per frame on game time.
//
// The agent keeps its own simulated position (nextPosition), on the mesh. With updatePosition
// the transform follows it; without, the owner moves the transform (root motion, say) and
// writes nextPosition back. updateRotation turns the transform toward the next corner at
// angularSpeed.
//
// Standing still means a velocity of exactly zero: on arrival (within stoppingDistance, compared
// in the horizontal plane because the mesh sits above the floor), when stopped, at speed 0,
// without a path, or disabled. Arrival clears the path, so hasPath reads false.
class NavMeshAgent : public Component {
 public:
  // Plans a path now; false (with one error when the agent is off any navmesh) when none.
  bool SetDestination(const glm::vec3& destination);
  // The destination on the mesh (the requested point until a path exists).
  glm::vec3 GetDestination() const { return m_Destination; }

  bool IsStopped() const { return m_IsStopped; }
  // A stopped agent keeps its path but does not move; releasing it moves on.
  void SetStopped(bool stopped);
  float GetSpeed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed < 0.0f ? 0.0f : speed; }
  float GetAngularSpeed() const { return m_AngularSpeedDegrees; }
  void SetAngularSpeed(float degreesPerSecond) { m_AngularSpeedDegrees = degreesPerSecond; }
  float GetAcceleration() const { return m_Acceleration; }
  void SetAcceleration(float acceleration) { m_Acceleration = acceleration; }
  float GetStoppingDistance() const { return m_StoppingDistance; }
  void SetStoppingDistance(float distance) { m_StoppingDistance = distance < 0.0f ? 0.0f : distance; }
  bool GetAutoBraking() const { return m_AutoBraking; }
  void SetAutoBraking(bool autoBraking) { m_AutoBraking = autoBraking; }
  float GetRadius() const { return m_Radius; }
  void SetRadius(float radius) { m_Radius = radius; }
  float GetHeight() const { return m_Height; }
  void SetHeight(float height) { m_Height = height; }

  // World velocity of the last step. Writing it sets the speed the next step starts from (root
  // motion hands the animator's velocity over this way).
  glm::vec3 GetVelocity() const { return m_Velocity; }
  void SetVelocity(const glm::vec3& velocity) { m_Velocity = velocity; }
  glm::vec3 GetDesiredVelocity() const { return m_DesiredVelocity; }

  // Along the remaining corners; 0 without a path.
  float GetRemainingDistance() const;
  bool HasPath() const { return m_HasPath; }
  const std::vector<glm::vec3>& GetCorners() const { return m_Corners; }
  void ResetPath();

  bool GetUpdatePosition() const { return m_UpdatePosition; }
  void SetUpdatePosition(bool update) { m_UpdatePosition = update; }
  bool GetUpdateRotation() const { return m_UpdateRotation; }
  void SetUpdateRotation(bool update) { m_UpdateRotation = update; }
  // Kept for the owner; the mesh is treated as level ground, so it changes nothing here.
  bool GetUpdateUpAxis() const { return m_UpdateUpAxis; }
  void SetUpdateUpAxis(bool update) { m_UpdateUpAxis = update; }

  glm::vec3 GetNextPosition() const { return m_Position; }
  // Moves the simulated position (kept on the mesh); the path is planned again from there.
  void SetNextPosition(const glm::vec3& position);
  // Puts the agent (and its transform) on the mesh at the nearest point; drops the path.
  bool Warp(const glm::vec3& position);
  bool IsOnNavMesh() const { return m_OnNavMesh; }

  // One step of the simulation (the NavigationSystem calls it for live agents).
  void Step(float deltaSeconds, const NavMesh& navMesh);

  void OnEnable() override;
  void OnDisable() override;

 private:
  const NavMesh* FindNavMesh() const;
  bool Place(const NavMesh& navMesh, const glm::vec3& near);
  bool Replan(const NavMesh& navMesh);
  void Arrive();
  void ApplyToTransform(float deltaSeconds, const glm::vec3& facing);

  float m_Speed = 3.5f;
  float m_AngularSpeedDegrees = 120.0f;
  float m_Acceleration = 8.0f;
  float m_StoppingDistance = 0.0f;
  bool m_AutoBraking = true;
  float m_Radius = 0.5f;
  float m_Height = 2.0f;
  bool m_IsStopped = false;
  bool m_UpdatePosition = true;
  bool m_UpdateRotation = true;
  bool m_UpdateUpAxis = true;
  bool m_OnNavMesh = false;
  bool m_HasPath = false;
  bool m_NeedsReplan = false;
  glm::vec3 m_Destination{0.0f};
  glm::vec3 m_Position{0.0f};
  glm::vec3 m_Velocity{0.0f};
  glm::vec3 m_DesiredVelocity{0.0f};
  std::vector<glm::vec3> m_Corners;  // still to reach, the last is the destination
};

}  // namespace sniper::engine
