#pragma once

#include "targets/ports/ITargetOutlineDresser.h"

namespace sniper::level {

// Outlines the renderers of the targets built in code, as their assets would: a mesh outline
// (off until the scope opens, drawn only where the target shows) and a highlight that brightens
// the aimed part by day and the whole target at night.
class TargetOutlineDresser final : public targets::ports::ITargetOutlineDresser {
 public:
  static constexpr float kDayLift = 1.3f;
  static constexpr float kNightLift = 1.7f;

  void AddOutline(engine::MeshRenderer& renderer, bool human) override;

  // The one the game wires into the targets' ports.
  static TargetOutlineDresser& Instance();
};

}  // namespace sniper::level
