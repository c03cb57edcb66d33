#pragma once

#include "engine/scene/Component.h"

namespace sniper::level {

// The tuning a bullet asset gives its PlayerBulletEntity ("PlayerBulletSettings" in entity
// files); read once when the logic initialises.
class PlayerBulletSettings final : public engine::Component {
 public:
  float m_FlySpeed = 100.0f;
  float m_ImpactDelay = 0.0f;
};

}  // namespace sniper::level
