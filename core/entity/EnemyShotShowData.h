#pragma once

#include "core/entity/EntityShowData.h"
#include "core/events/types/PayloadRefs.h"

namespace sniper::core {

// Show data of an enemy's bullet: it flies from its position toward the target point at the
// speed, runs the arrival action near it and asks to be hidden after its lifetime.
class EnemyShotShowData final : public EntityShowData {
 public:
  static EnemyShotShowData* Create(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& targetPoint,
                                   float speedUnitsPerSecond, float lifetimeSeconds, EventAction arrivalAction);

  float GetSpeed() const { return m_SpeedUnitsPerSecond; }
  float GetLifetime() const { return m_LifetimeSeconds; }
  const glm::vec3& GetTargetPoint() const { return m_TargetPoint; }
  const EventAction& GetArrivalAction() const { return m_ArrivalAction; }

  void Clear() override;

 private:
  float m_SpeedUnitsPerSecond = 0.0f;
  float m_LifetimeSeconds = 0.0f;
  glm::vec3 m_TargetPoint{0.0f};
  EventAction m_ArrivalAction;
};

}  // namespace sniper::core
