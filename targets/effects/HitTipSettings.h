#pragma once

#include "engine/scene/Component.h"

namespace sniper::targets {

// The tuning a hit-tip asset gives its HitTipEntity ("HitTipSettings" in entity files); read once
// when the logic initialises.
class HitTipSettings final : public engine::Component {
 public:
  float m_RotateSpeed = 100.0f;
};

}  // namespace sniper::targets
