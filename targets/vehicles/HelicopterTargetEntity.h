#pragma once

#include <memory>
#include <vector>

#include "targets/vehicles/CarrierTargetEntity.h"
#include "targets/vehicles/FsmEntity.h"

namespace sniper::targets {

// The enemy helicopter. It hangs at its spot until the scope opens in its area, flies its patrol
// path once from the path's start, turning its heading after the path, and then hangs at the end.
// The soldiers the level attaches to it ride on its rider points. It breaks like a multi-hit
// target, and every part hit also loses its hit tip; when it dies its root stays in the air while
// the wreck falls.
class HelicopterTargetEntity : public FsmEntity<HelicopterTargetEntity, CarrierTargetEntity> {
 public:
  static constexpr float kTurnRate = 5.0f;

  HelicopterTargetEntity() = default;
  ~HelicopterTargetEntity() override;

  void Break() override;
  void PlayBodyHitReaction(const TargetBodyPart* part) override;

  void BuildStates() override;
  void StartFsm() override;
};

}  // namespace sniper::targets
