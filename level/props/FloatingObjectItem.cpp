/*
 * Keeps one part's pose and switches its body and colliders. The pose is local, so a restored part
 * sits in the same place relative to its parent even if the parent has moved.
 */
#include "level/props/FloatingObjectItem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/props/RememberedPartPoses.h"

namespace sniper::level {

void FloatingObjectItem::RememberPose() {
  if (engine::GameObject* object = m_Part.Get()) {
    m_LocalPosition = object->GetTransform().GetLocalPosition();
    m_LocalRotation = object->GetTransform().GetLocalRotation();
  }
}

// Without an earlier RememberPose this writes the defaults: the local origin, unrotated.
void FloatingObjectItem::RestorePose() const {
  if (engine::GameObject* object = m_Part.Get()) {
    object->GetTransform().SetLocalPosition(m_LocalPosition);
    object->GetTransform().SetLocalRotation(m_LocalRotation);
  }
}

// A one-element list lets the single part share the body handling of RememberedPartPoses.
void FloatingObjectItem::Hold() const { RememberedPartPoses::SetHeld({m_Part}, true); }

void FloatingObjectItem::Free() const { RememberedPartPoses::SetHeld({m_Part}, false); }

void FloatingObjectItem::SetCollidersOn(bool on) const {
  if (engine::GameObject* object = m_Part.Get()) {
    for (engine::Collider* collider : object->GetComponents<engine::Collider>()) {
      collider->SetEnabled(on);
    }
  }
}

}  // namespace sniper::level
