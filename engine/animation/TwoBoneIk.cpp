/*
 * Bends a three-joint chain by the law of cosines, then swings it as a whole onto the target. The
 * solver works on positions alone and returns world-space rotation deltas with the resulting joint
 * positions; the apply step reads the current transforms, feeds them in and writes the rotations
 * back from root to end. The deltas are relative to the pose that was read, so they fit only that
 * pose.
 */
#include "engine/animation/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

namespace {

constexpr float kTiny = 1.0e-5f;

float SafeAcos(float x) { return std::acos(std::clamp(x, -1.0f, 1.0f)); }

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : fallback;
}

glm::vec3 AnyPerpendicular(const glm::vec3& v) {
  const glm::vec3 other = std::abs(v.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
  return SafeNormalize(glm::cross(v, other), glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace

// The hint is a point, not a direction: root is subtracted from it. A bone of almost no length
// gives no usable angle, so identity deltas and the input positions come back with reachable
// false.
TwoBoneIkResult SolveTwoBoneIk(const glm::vec3& root, const glm::vec3& mid, const glm::vec3& end,
                               const glm::vec3& target, const glm::vec3& hint) {
  TwoBoneIkResult result;
  result.midPosition = mid;
  result.endPosition = end;
  const float upper = glm::length(mid - root);
  const float lower = glm::length(end - mid);
  if (upper < kTiny || lower < kTiny) {
    result.reachable = false;
    return result;
  }
  const float wanted = glm::length(target - root);
  // Keeps the triangle just short of flat. With bones of 2 and 1, a target 5 away gives a reach
  // just under 3 and reachable false.
  const float reach = std::clamp(wanted, std::abs(upper - lower) + kTiny, upper + lower - kTiny);
  result.reachable = wanted <= upper + lower && wanted >= std::abs(upper - lower);

  const glm::vec3 toEnd = SafeNormalize(end - root, SafeNormalize(mid - root, glm::vec3(0.0f, 0.0f, 1.0f)));
  const glm::vec3 toMid = SafeNormalize(mid - root, toEnd);
  const glm::vec3 midToRoot = SafeNormalize(root - mid, -toEnd);
  const glm::vec3 midToEnd = SafeNormalize(end - mid, toEnd);

  const float rootAngleNow = SafeAcos(glm::dot(toEnd, toMid));
  const float midAngleNow = SafeAcos(glm::dot(midToRoot, midToEnd));
  // Interior angles of the triangle upper, lower, reach: with all three equal to 1, both come to
  // acos(0.5), 60 degrees.
  const float rootAngleWanted = SafeAcos((lower * lower - upper * upper - reach * reach) / (-2.0f * upper * reach));
  const float midAngleWanted = SafeAcos((reach * reach - upper * upper - lower * lower) / (-2.0f * upper * lower));

  glm::vec3 bendAxis = glm::cross(toEnd, toMid);
  if (glm::length(bendAxis) < kTiny) {
    bendAxis = glm::cross(toEnd, hint - root);
  }
  bendAxis = glm::length(bendAxis) < kTiny ? AnyPerpendicular(toEnd) : glm::normalize(bendAxis);

  const glm::quat bendRoot = glm::angleAxis(rootAngleWanted - rootAngleNow, bendAxis);
  const glm::quat bendMid = glm::angleAxis(midAngleWanted - midAngleNow, bendAxis);
  // The two bends keep the root-to-end direction; this turns it onto the target.
  const glm::quat aim = math::FromToRotation(toEnd, SafeNormalize(target - root, toEnd));

  result.rootDelta = aim * bendRoot;
  result.midDelta = aim * bendMid * bendRoot;
  result.midPosition = root + result.rootDelta * (mid - root);
  result.endPosition = result.midPosition + result.midDelta * (end - mid);
  return result;
}

void ApplyTwoBoneIk(Transform& root, Transform& mid, Transform& end, const IkGoalState& goal, const glm::vec3& hint) {
  const glm::quat endRotation = end.GetRotation();
  if (goal.positionWeight > 0.0f) {
    const glm::vec3 target = math::Lerp(end.GetPosition(), goal.position, goal.positionWeight);
    const TwoBoneIkResult solve = SolveTwoBoneIk(root.GetPosition(), mid.GetPosition(), end.GetPosition(), target, hint);
    // Taken before root turns, since midDelta already includes the root's turn; a mid parented to
    // root would otherwise get it twice.
    const glm::quat midRotation = mid.GetRotation();
    root.SetRotation(glm::normalize(solve.rootDelta * root.GetRotation()));
    mid.SetRotation(glm::normalize(solve.midDelta * midRotation));
    // Undoes whatever turn the bend passed on to the end; the blend below starts from the same
    // rotation.
    end.SetRotation(endRotation);
  }
  if (goal.rotationWeight > 0.0f) {
    end.SetRotation(math::Slerp(endRotation, goal.rotation, goal.rotationWeight));
  }
}

}  // namespace sniper::engine
