#pragma once

#include "core/entity/EntityShowData.h"
#include "core/events/types/PayloadRefs.h"
#include "engine/scene/Handle.h"

namespace sniper::core {

// Show data of the player's visible bullet: it starts at the start transform and flies to the
// target point, then runs the hit action.
class MarkerShowData final : public EntityShowData {
 public:
  static MarkerShowData* Create(engine::ObjectHandle startTransform, const glm::vec3& targetPoint,
                                EventAction hitAction);

  engine::ObjectHandle GetStartTransform() const { return m_StartTransform; }
  const glm::vec3& GetTargetPoint() const { return m_TargetPoint; }
  const EventAction& GetHitAction() const { return m_HitAction; }

  // Also drops the hit action, so a pooled record keeps nothing its last user captured alive.
  void Clear() override;

 private:
  engine::ObjectHandle m_StartTransform;
  glm::vec3 m_TargetPoint{0.0f};
  EventAction m_HitAction;
};

}  // namespace sniper::core
