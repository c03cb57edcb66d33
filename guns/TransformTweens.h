#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/tween/TweenHandle.h"

namespace sniper::framework {
class TweenManager;
}
namespace sniper::engine {
class Transform;
}

namespace sniper::guns {

// Tweens of a scene transform. Each targets the transform (so KillAll(&transform) stops it) and
// is linked to its object: once the object is destroyed the tween ends without callbacks.
namespace TransformTweens {

framework::TweenHandle MoveWorld(framework::TweenManager& tweens, engine::Transform& transform, const glm::vec3& end,
                                 float seconds);
framework::TweenHandle RotateWorld(framework::TweenManager& tweens, engine::Transform& transform,
                                   const glm::quat& end, float seconds);
// One axis of the local position (0 x, 1 y, 2 z).
framework::TweenHandle MoveLocalAxis(framework::TweenManager& tweens, engine::Transform& transform, int axis,
                                     float end, float seconds);
framework::TweenHandle RotateLocal(framework::TweenManager& tweens, engine::Transform& transform,
                                   const glm::quat& end, float seconds);

}  // namespace TransformTweens

}  // namespace sniper::guns
