#pragma once

namespace sniper::engine {
class Transform;
}

namespace sniper::targets {

// Turns the object's heading toward the yaw (degrees) by the share: its Euler angles, taken as a
// vector, are interpolated spherically toward (its pitch, the yaw, its roll), so pitch and roll
// are kept. A helicopter turns this way after its path.
void TurnHeadingToward(engine::Transform& self, float yawDegrees, float share);

}  // namespace sniper::targets
