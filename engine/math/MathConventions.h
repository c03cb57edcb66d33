#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The one coordinate and rotation convention of the game (docs/engine-conventions.md).
//
// Axes: +X right, +Y up, +Z forward. This frame is left-handed: a camera looks along its +Z with
// +X to the right of the screen and +Y up. Distances are metres, angles in the API are degrees.
//
// Rotations are the ordinary rotation matrices and unit quaternions (glm's), applied to these
// coordinates, so for positive angles:
//   about Y (yaw)   +Z turns toward +X: the view turns right,
//   about X (pitch) +Z turns toward -Y: the view tilts down,
//   about Z (roll)  +X turns toward +Y: the view rolls to the left.
//
// Euler angles (x, y, z) in degrees rotate about Z first, then X, then Y, each about the fixed
// parent axes: q = Ry(y) * Rx(x) * Rz(z). Reading them back gives every angle in [0, 360).
// With pitch at +-90 degrees the roll folds into the yaw and reads back as 0.
namespace sniper::engine::math {

inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

glm::quat FromEuler(const glm::vec3& eulerDegrees);
glm::quat FromEuler(float xDegrees, float yDegrees, float zDegrees);
// Each angle in [0, 360).
glm::vec3 ToEuler(const glm::quat& rotation);

}  // namespace sniper::engine::math
