#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "targets/vehicles/CarrierTargetEntity.h"
#include "targets/vehicles/OwnedFsm.h"

namespace sniper::targets {

// A destructible car. It waits for the scope to open in its area, drives its patrol path once from
// the path's start and stands at the end; without a path it stands at its spot. Human targets
// attached to it ride on its rider points. Two counted hits on distinct parts break it; its death
// throws the wreck about. The static cars of the layouts are this car without a path.
class MovingCarTargetEntity : public CarrierTargetEntity {
 public:
  using Machine = OwnedFsm<MovingCarTargetEntity>::Machine;
  using State = OwnedFsm<MovingCarTargetEntity>::State;

  static constexpr float kTurnRate = 5.0f;
  // The animator's boolean driving flag.
  static constexpr std::string_view kDrivingParameter = "Driving";

  MovingCarTargetEntity() = default;
  ~MovingCarTargetEntity() override;

  void PrepareDebris() override;
  void Break() override;

  virtual void BuildStates();
  virtual void StartFsm();

  void SetDriving(bool driving) const;
  Machine* GetFsm() const { return m_Fsm.Get(); }

 protected:
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void CreateFsm();

  OwnedFsm<MovingCarTargetEntity> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
};

}  // namespace sniper::targets
