#pragma once

#include "engine/scene/Component.h"

namespace sniper::targets {

// The tuning an effect asset gives its AutoHideParticleEntity ("AutoHideParticleSettings" in
// entity files); read once when the logic initialises.
class AutoHideParticleSettings final : public engine::Component {
 public:
  float m_HideTime = 0.0f;
};

}  // namespace sniper::targets
