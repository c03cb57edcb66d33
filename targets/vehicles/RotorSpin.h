#pragma once

#include "engine/scene/Component.h"

namespace sniper::targets {

// Turns a rotor about its local up axis while the vehicle's animator runs: it stops with the
// animator's speed (a paused vehicle) and when the animator is switched off (a wreck).
class RotorSpin final : public engine::Component {
 public:
  float m_DegreesPerSecond = 900.0f;

  void OnFrameStep(const engine::FrameContext& frame) override;
};

}  // namespace sniper::targets
