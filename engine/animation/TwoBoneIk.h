#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AvatarIkGoal.h"

namespace sniper::engine {

class Transform;

// Analytic two-bone IK (upper arm, forearm, hand): the chain bends in the plane of the current
// pose (or of the hint when the chain is straight) so that the end reaches the target, or points
// at it fully stretched when it is out of reach. Bone lengths never change.
struct TwoBoneIkResult {
  glm::quat rootDelta{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation applied to the root joint
  glm::quat midDelta{1.0f, 0.0f, 0.0f, 0.0f};   // world rotation applied to the middle joint
  glm::vec3 midPosition{0.0f};
  glm::vec3 endPosition{0.0f};
  bool reachable = true;
};

TwoBoneIkResult SolveTwoBoneIk(const glm::vec3& root, const glm::vec3& mid, const glm::vec3& end,
                               const glm::vec3& target, const glm::vec3& hint = glm::vec3(0.0f, 0.0f, 1.0f));

// Poses three transforms toward a goal with its weights: the position weight blends the target
// from the animated end to the goal, the rotation weight the end's world rotation.
void ApplyTwoBoneIk(Transform& root, Transform& mid, Transform& end, const IkGoalState& goal,
                    const glm::vec3& hint = glm::vec3(0.0f, 0.0f, 1.0f));

}  // namespace sniper::engine
