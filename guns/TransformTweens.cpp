/*
 * Builds tweens that move or turn a transform, in world or local space, by giving the tween
 * manager a getter, a setter, an end value and a duration. The start value is not passed in; the
 * manager gets it through the getter. Getter and setter hold a raw transform pointer, so each
 * tween is also linked to a check on the owning object.
 */
#include "guns/TransformTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/tween/TweenManager.h"

namespace sniper::guns::TransformTweens {
namespace {

// Copies the handle instead of the transform's address, so the check can still be asked once the
// object and its transform are gone.
framework::AliveCheck Watch(engine::Transform& transform) {
  const engine::ObjectHandle object = transform.GetGameObject().GetHandle();
  return [object] { return object.IsAlive(); };
}

}  // namespace

framework::TweenHandle MoveWorld(framework::TweenManager& tweens, engine::Transform& transform, const glm::vec3& end,
                                 float seconds) {
  engine::Transform* t = &transform;
  return tweens
      .DoMove(t, [t] { return t->GetPosition(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, end, seconds)
      .SetLink(Watch(transform));
}

framework::TweenHandle RotateWorld(framework::TweenManager& tweens, engine::Transform& transform,
                                   const glm::quat& end, float seconds) {
  engine::Transform* t = &transform;
  return tweens
      .DoRotate(t, [t] { return t->GetRotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, end, seconds)
      .SetLink(Watch(transform));
}

framework::TweenHandle MoveLocalAxis(framework::TweenManager& tweens, engine::Transform& transform, int axis,
                                     float end, float seconds) {
  engine::Transform* t = &transform;
  // Unlike the move and rotate calls, this one is not given the transform, so SetTarget names it
  // separately.
  return tweens
      .DoFloat([t, axis] { return t->GetLocalPosition()[axis]; },
               [t, axis](const float& v) {
                 // The whole position is read again at each step: with axis 1, x and z keep
                 // whatever other code wrote since the last one.
                 glm::vec3 p = t->GetLocalPosition();
                 p[axis] = v;
                 t->SetLocalPosition(p);
               },
               end, seconds)
      .SetTarget(t)
      .SetLink(Watch(transform));
}

framework::TweenHandle RotateLocal(framework::TweenManager& tweens, engine::Transform& transform,
                                   const glm::quat& end, float seconds) {
  engine::Transform* t = &transform;
  return tweens
      .DoRotate(t, [t] { return t->GetLocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); }, end,
                seconds)
      .SetLink(Watch(transform));
}

}  // namespace sniper::guns::TransformTweens
