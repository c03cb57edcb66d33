#include "targets/vehicles/HeadingTurn.h"

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "engine/scene/Transform.h"

namespace sniper::targets {

void TurnHeadingToward(engine::Transform& self, float yawDegrees, float share) {
  const glm::vec3 current = self.GetEulerAngles();
  // The shorter way round, so a heading across north does not spin the long way.
  const float turn = engine::math::DeltaAngle(current.y, yawDegrees) * std::clamp(share, 0.0f, 1.0f);
  self.SetEulerAngles(glm::vec3(current.x, current.y + turn, current.z));
}

}  // namespace sniper::targets
