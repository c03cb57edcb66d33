/*
 * Works out where things stand on a spline path, for targets spawned on a patrol path and for the
 * camera's move along an area path. The area move spans several calls: BeginAreaPathMove gives the
 * range and binds the moved node, EvaluateAreaPathEase shapes the time, and ApplyAreaPathMoveStep
 * places the node. Between those calls the path itself carries the state, in m_FollowTarget and
 * m_Position.
 */
#include "level/path/SplinePathExtensions.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/math/MathConventions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::level {

framework::Ease TweenEaseOf(const engine::SplinePath& path) {
  // Checked before the cast, so a number outside the enum never reaches EvaluateEase.
  if (path.m_TweenEase >= framework::kEaseCount) {
    engine::log::Error("Spline path '{}': ease {} is not a tween ease, using linear", path.GetGameObject().GetName(),
                       static_cast<int>(path.m_TweenEase));
    return framework::Ease::Linear;
  }
  return static_cast<framework::Ease>(path.m_TweenEase);
}

float EvaluatePathEase(const engine::SplinePath& path, float t) { return framework::EvaluateEase(TweenEaseOf(path), t); }

PatrolSpawn ComputePatrolSpawn(const engine::SplinePath& path) {
  PatrolSpawn spawn;
  // On a path that ends at 4, an index of 7 gives 4 and an index of -1 gives 0.
  spawn.position = std::clamp(static_cast<float>(path.AttackPosIndex), 0.0f, path.GetEndPosition());
  spawn.point = path.PointAt(spawn.position, engine::PathPositionUnits::PathUnits);
  if (const engine::SplineWaypoint* first = path.GetWaypoint(0)) {
    spawn.rotation = engine::math::FromEuler(first->rollX, first->rollY, 0.0f);
  }
  return spawn;
}

PatrolSpawn PlaceOnPatrolPath(engine::SplinePath& path, engine::Transform& target) {
  const PatrolSpawn spawn = ComputePatrolSpawn(path);
  target.SetPositionAndRotation(spawn.point, spawn.rotation);
  path.m_Position = spawn.position;
  return spawn;
}

AreaPathMove BeginAreaPathMove(engine::SplinePath* path, int areaIndex, engine::Transform& moveNode) {
  AreaPathMove move;
  // The negated comparison also turns away a NaN length. The path is left untouched in all of
  // these cases.
  if (path == nullptr || !(path->GetLength() > 0.0f) || path->IsStartFollow) {
    return move;
  }
  path->m_FollowTarget = engine::ObjectHandle(&moveNode.GetGameObject());
  path->m_CurAreaId = areaIndex;
  move.run = true;
  // The move starts from wherever the path stands now, which need not be 0.
  move.from = path->m_Position;
  move.to = path->GetEndPosition();
  move.durationSeconds = path->AnimationTime;
  // A looped path's end index is one past the last waypoint: GetWaypoint wraps it.
  if (const engine::SplineWaypoint* end = path->GetWaypoint(static_cast<int>(move.to))) {
    move.endEulerDegrees = glm::vec3(end->rollX, end->rollY, end->rollZ);
  }
  return move;
}

float EvaluateAreaPathEase(const engine::SplinePath& path, float t) {
  if (path.IsCustomAnim) {
    return path.CustomAnimCurve.Evaluate(std::clamp(t, 0.0f, 1.0f));
  }
  return framework::EvaluateEase(framework::Ease::InOutSine, t);
}

void ApplyAreaPathMoveStep(engine::SplinePath& path, float value) {
  engine::GameObject* target = path.m_FollowTarget.Get();
  if (target == nullptr) {
    return;
  }
  // The clamped value is stored first and then used for the point, so m_Position and the node
  // agree.
  path.m_Position = path.ClampToPath(value, path.m_PositionUnits);
  target->GetTransform().SetPosition(path.PointAt(path.m_Position, path.m_PositionUnits));
}

}  // namespace sniper::level
