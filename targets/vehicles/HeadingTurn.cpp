#include "targets/vehicles/HeadingTurn.h"

#include "engine/math/MathUtil.h"
#include "engine/scene/Transform.h"

namespace sniper::targets {

void TurnHeadingToward(engine::Transform& self, float yawDegrees, float share) {
  const glm::vec3 current = self.GetEulerAngles();
  const glm::vec3 target(current.x, yawDegrees, current.z);
  self.SetEulerAngles(engine::math::Slerp(current, target, share));
}

}  // namespace sniper::targets
