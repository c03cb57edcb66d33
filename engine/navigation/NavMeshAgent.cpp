/*
 * Walks an agent along a list of path corners on the scene's navmesh. SetDestination puts the
 * agent on the mesh, then Replan asks the NavMesh for corners and drops the first, since that is
 * where the agent stands. Step spends its travel distance on the front corners and hands the
 * result to ApplyToTransform. m_Position is the agent's own position; in Step, a transform that
 * differs from it feeds back through SetNextPosition, which requests a new plan.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

namespace {

// Horizontal distance below which a destination counts as reached at once.
constexpr float kArrivalEpsilon = 0.01f;
// Braking never slows the final approach below this share of the speed, so arrival comes.
constexpr float kMinBrakingShare = 0.1f;

float Distance2D(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

const NavMesh* NavMeshAgent::FindNavMesh() const {
  const NavigationSystem* system = NavigationSystem::Find(GetScene());
  return system == nullptr ? nullptr : &system->GetNavMesh();
}

// The search reaches four radii but at least 2 m: radius 0.5 gives 2 m, radius 1 gives 4 m. On
// failure m_Position stays as it was, and a later SetDestination or Step tries again.
bool NavMeshAgent::Place(const NavMesh& navMesh, const glm::vec3& near) {
  glm::vec3 onMesh;
  if (!navMesh.SamplePosition(near, std::max(2.0f, m_Radius * 4.0f), onMesh)) {
    m_OnNavMesh = false;
    return false;
  }
  m_Position = onMesh;
  m_OnNavMesh = true;
  if (m_UpdatePosition) {
    GetTransform().SetPosition(m_Position);
  }
  return true;
}

void NavMeshAgent::OnEnable() {
  m_OnNavMesh = false;
  m_HasPath = false;
  m_Corners.clear();
  m_Velocity = glm::vec3(0.0f);
  m_DesiredVelocity = glm::vec3(0.0f);
  if (const NavMesh* navMesh = FindNavMesh(); navMesh != nullptr && navMesh->IsBuilt()) {
    Place(*navMesh, GetTransform().GetPosition());
  }
}

void NavMeshAgent::OnDisable() {
  ResetPath();
  m_OnNavMesh = false;
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
  const NavMesh* navMesh = FindNavMesh();
  if (navMesh == nullptr || !navMesh->IsBuilt()) {
    log::Error("NavMeshAgent SetDestination on '{}': scene '{}' has no navmesh", GetGameObject().GetName(),
               GetScene().GetName());
    return false;
  }
  if (!IsActiveAndEnabled()) {
    log::Error("NavMeshAgent SetDestination on '{}': the agent is not active", GetGameObject().GetName());
    return false;
  }
  if (!m_OnNavMesh && !Place(*navMesh, GetTransform().GetPosition())) {
    log::Error("NavMeshAgent SetDestination on '{}': the agent is not on the navmesh", GetGameObject().GetName());
    return false;
  }
  m_Destination = destination;
  return Replan(*navMesh);
}

bool NavMeshAgent::Replan(const NavMesh& navMesh) {
  m_NeedsReplan = false;
  NavMeshPath path;
  if (!navMesh.CalculatePath(m_Position, m_Destination, path)) {
    m_Corners.clear();
    m_HasPath = false;
    m_Velocity = glm::vec3(0.0f);
    return false;
  }
  // The first corner is the start, so it is not kept as a target; this relies on a successful path
  // having at least one corner.
  m_Corners.assign(path.corners.begin() + 1, path.corners.end());
  // From here on the destination is the path's own end. After a partial path, later replans
  // therefore aim at the reachable end, not at the point first asked for.
  m_Destination = path.corners.back();
  if (m_Corners.empty() || Distance2D(m_Position, m_Destination) <= kArrivalEpsilon) {
    Arrive();
    return true;
  }
  m_HasPath = true;
  return true;
}

void NavMeshAgent::SetStopped(bool stopped) {
  m_IsStopped = stopped;
  if (stopped) {
    m_Velocity = glm::vec3(0.0f);
    m_DesiredVelocity = glm::vec3(0.0f);
  }
}

float NavMeshAgent::GetRemainingDistance() const {
  if (!m_HasPath) {
    return 0.0f;
  }
  float total = 0.0f;
  glm::vec3 from = m_Position;
  for (const glm::vec3& corner : m_Corners) {
    total += glm::length(corner - from);
    from = corner;
  }
  return total;
}

void NavMeshAgent::ResetPath() {
  m_Corners.clear();
  m_HasPath = false;
  m_NeedsReplan = false;
  m_Velocity = glm::vec3(0.0f);
  m_DesiredVelocity = glm::vec3(0.0f);
}

void NavMeshAgent::Arrive() {
  if (!m_Corners.empty()) {
    m_Position = m_Corners.back();
  }
  m_Corners.clear();
  m_HasPath = false;
  m_Velocity = glm::vec3(0.0f);
  m_DesiredVelocity = glm::vec3(0.0f);
}

void NavMeshAgent::SetNextPosition(const glm::vec3& position) {
  const NavMesh* navMesh = FindNavMesh();
  if (navMesh == nullptr || !navMesh->IsBuilt() || !m_OnNavMesh) {
    m_Position = position;
    return;
  }
  glm::vec3 moved = navMesh->MoveAlongSurface(m_Position, position);
  glm::vec3 sampled;
  // When the slide ends more than 0.5 m from the request horizontally, the mesh near the request
  // itself is tried, so the agent can get across a gap that sliding cannot.
  if (Distance2D(moved, position) > 0.5f && navMesh->SamplePosition(position, 0.5f, sampled)) {
    moved = sampled;
  }
  m_Position = moved;
  if (m_HasPath) {
    // Planning waits for the next Step, so several moves within a frame cost one plan.
    m_NeedsReplan = true;
  }
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  const NavMesh* navMesh = FindNavMesh();
  glm::vec3 onMesh;
  if (navMesh == nullptr || !navMesh->SamplePosition(position, std::max(2.0f, m_Radius * 4.0f), onMesh)) {
    return false;
  }
  // State is touched only after the sample succeeds: a failed warp keeps the old path and
  // position.
  ResetPath();
  m_Position = onMesh;
  m_OnNavMesh = true;
  GetTransform().SetPosition(m_Position);
  return true;
}

void NavMeshAgent::ApplyToTransform(float deltaSeconds, const glm::vec3& facing) {
  Transform& transform = GetTransform();
  if (m_UpdatePosition) {
    transform.SetPosition(m_Position);
  }
  const glm::vec3 flat(facing.x, 0.0f, facing.z);
  if (m_UpdateRotation && deltaSeconds > 0.0f && glm::length(flat) > 1.0e-4f) {
    const glm::quat target = math::LookRotation(glm::normalize(flat));
    transform.SetRotation(math::RotateTowards(transform.GetRotation(), target, m_AngularSpeedDegrees * deltaSeconds));
  }
}

void NavMeshAgent::Step(float deltaSeconds, const NavMesh& navMesh) {
  if (!navMesh.IsBuilt()) {
    m_Velocity = glm::vec3(0.0f);
    return;
  }
  if (!m_OnNavMesh && !Place(navMesh, GetTransform().GetPosition())) {
    m_Velocity = glm::vec3(0.0f);
    return;
  }
  // With the transform following the agent, someone else moving the transform moves the agent.
  if (m_UpdatePosition && GetTransform().GetPosition() != m_Position) {
    SetNextPosition(GetTransform().GetPosition());
  }
  // Runs after the transform check so that a move found just above is planned in this same step.
  if (m_NeedsReplan && m_HasPath) {
    Replan(navMesh);
  }
  if (!m_HasPath || m_IsStopped || m_Speed <= 0.0f || deltaSeconds <= 0.0f) {
    m_Velocity = glm::vec3(0.0f);
    m_DesiredVelocity = glm::vec3(0.0f);
    ApplyToTransform(deltaSeconds, glm::vec3(0.0f));
    return;
  }
  const float remaining = GetRemainingDistance();
  if (m_StoppingDistance > 0.0f && remaining <= m_StoppingDistance) {
    Arrive();
    ApplyToTransform(deltaSeconds, glm::vec3(0.0f));
    return;
  }
  float desiredSpeed = m_Speed;
  if (m_AutoBraking && m_Acceleration > 0.0f) {
    // Speed from which the agent can still brake in the distance left, v = sqrt(2ad). With
    // acceleration 8 and no stopping distance, 0.25 m left allows 2 m/s; a speed of 3.5 starts to
    // drop at about 0.77 m.
    const float braking = std::sqrt(2.0f * m_Acceleration * std::max(0.0f, remaining - m_StoppingDistance));
    desiredSpeed = std::min(m_Speed, std::max(braking, m_Speed * kMinBrakingShare));
  }
  const float currentSpeed = glm::length(m_Velocity);
  float speed = m_Acceleration > 0.0f ? math::MoveTowards(currentSpeed, desiredSpeed, m_Acceleration * deltaSeconds)
                                      : desiredSpeed;
  if (speed <= 0.0f) {
    speed = std::min(desiredSpeed, m_Speed * kMinBrakingShare);
  }
  float travel = speed * deltaSeconds;
  const glm::vec3 start = m_Position;
  glm::vec3 position = m_Position;
  while (travel > 0.0f && !m_Corners.empty()) {
    const glm::vec3 corner = m_Corners.front();
    const float toCorner = glm::length(corner - position);
    // A corner at zero distance is consumed here, so the division below has toCorner above zero.
    // With 0.5 m of travel and the corner 0.2 m away, 0.3 m is left for the next leg.
    if (travel >= toCorner) {
      position = corner;
      travel -= toCorner;
      m_Corners.erase(m_Corners.begin());
    } else {
      position += (corner - position) / toCorner * travel;
      travel = 0.0f;
    }
  }
  m_Position = position;
  if (m_Corners.empty() || (m_StoppingDistance > 0.0f && GetRemainingDistance() <= m_StoppingDistance)) {
    const glm::vec3 facing = position - start;
    Arrive();
    ApplyToTransform(deltaSeconds, facing);
    return;
  }
  // Net displacement over the step: turning a corner makes it shorter than the distance walked,
  // and the next step accelerates from that lower value.
  m_Velocity = (position - start) / deltaSeconds;
  const glm::vec3 toNext = m_Corners.front() - position;
  const float toNextLength = glm::length(toNext);
  m_DesiredVelocity = toNextLength > 0.0f ? toNext / toNextLength * desiredSpeed : glm::vec3(0.0f);
  ApplyToTransform(deltaSeconds, toNext);
}

}  // namespace sniper::engine
