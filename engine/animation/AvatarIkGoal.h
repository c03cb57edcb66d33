#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sniper::engine {

enum class AvatarIkGoal : std::uint8_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
inline constexpr int kAvatarIkGoalCount = 4;
const char* ToString(AvatarIkGoal goal);

// One IK goal in world space with its weights (0: the animated pose, 1: the goal).
struct IkGoalState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float positionWeight = 0.0f;
  float rotationWeight = 0.0f;
};

// What the IK pass of one frame asked for; the renderer's solve (TwoBoneIk) reads it.
struct IkFrameRecord {
  std::int64_t updateIndex = -1;  // the animator update that produced it; -1 before any pass
  std::array<IkGoalState, kAvatarIkGoalCount> goals{};
  const IkGoalState& Goal(AvatarIkGoal goal) const { return goals[static_cast<std::size_t>(goal)]; }
};

}  // namespace sniper::engine
