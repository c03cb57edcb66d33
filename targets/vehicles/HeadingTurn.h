#pragma once

namespace sniper::engine {
class Transform;
}

namespace sniper::targets {

// Turns the object's heading toward the yaw (degrees) by the share of the shorter turn; its pitch
// and roll are kept. A helicopter turns this way after its path.
void TurnHeadingToward(engine::Transform& self, float yawDegrees, float share);

}  // namespace sniper::targets
