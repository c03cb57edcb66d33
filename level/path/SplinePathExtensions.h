#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/spline/SplinePath.h"
#include "framework/tween/Ease.h"

namespace sniper::engine {
class Transform;
}

namespace sniper::level {

// The path's m_TweenEase as the tween library's ease; a value outside the library's range is
// taken as linear (one error names the path).
framework::Ease TweenEaseOf(const engine::SplinePath& path);
// The eased fraction a target or vehicle applies at t = elapsed / AnimationTime.
float EvaluatePathEase(const engine::SplinePath& path, float t);

// A target spawned on a patrol path: AttackPosIndex clamped to 0..GetEndPosition, the point
// there, and the rotation (rollX, rollY, 0) of the first waypoint.
struct PatrolSpawn {
  float position = 0.0f;
  glm::vec3 point{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
PatrolSpawn ComputePatrolSpawn(const engine::SplinePath& path);
// Applies it: places the target and sets the path's m_Position.
PatrolSpawn PlaceOnPatrolPath(engine::SplinePath& path, engine::Transform& target);

// The camera's move along an area path. Nothing runs for a missing path, a path whose length is
// not positive or one that starts in follow mode; otherwise the path's follow target becomes the
// move node, m_CurAreaId the area, and the move tweens m_Position to the area's end over
// AnimationTime while the node turns to the end waypoint's (rollX, rollY, rollZ).
struct AreaPathMove {
  bool run = false;
  float from = 0.0f;
  float to = 0.0f;
  float durationSeconds = 0.0f;
  glm::vec3 endEulerDegrees{0.0f};
};
AreaPathMove BeginAreaPathMove(engine::SplinePath* path, int areaIndex, engine::Transform& moveNode);
// The ease of the move: CustomAnimCurve when IsCustomAnim, else in-out sine.
float EvaluateAreaPathEase(const engine::SplinePath& path, float t);
// One tween step: m_Position = ClampToPath(value) and the follow target placed at that point.
void ApplyAreaPathMoveStep(engine::SplinePath& path, float value);

}  // namespace sniper::level
