#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "targets/vehicles/CarrierTargetEntity.h"
#include "targets/vehicles/FsmEntity.h"

namespace sniper::targets {

// A destructible car. It waits for the scope to open in its area, drives its patrol path once from
// the path's start and stands at the end; without a path it stands at its spot. Human targets
// attached to it ride on its rider points. Two counted hits on distinct parts break it; its death
// throws the wreck about. The static cars of the layouts are this car without a path.
class MovingCarTargetEntity : public FsmEntity<MovingCarTargetEntity, CarrierTargetEntity> {
 public:
  static constexpr float kTurnRate = 5.0f;
  // The animator's boolean driving flag.
  static constexpr std::string_view kDrivingParameter = "Driving";

  MovingCarTargetEntity() = default;
  ~MovingCarTargetEntity() override;

  void PrepareDebris() override;
  void Break() override;

  void BuildStates() override;
  void StartFsm() override;

  void SetDriving(bool driving) const;

};

}  // namespace sniper::targets
