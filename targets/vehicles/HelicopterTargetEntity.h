#pragma once

#include <memory>
#include <vector>

#include "targets/vehicles/CarrierTargetEntity.h"
#include "targets/vehicles/OwnedFsm.h"

namespace sniper::targets {

// The enemy helicopter. It hangs at its spot until the scope opens in its area, flies its patrol
// path once from the path's start, turning its heading after the path, and then hangs at the end.
// The soldiers the level attaches to it ride on its rider points. It breaks like a multi-hit
// target, and every part hit also loses its hit tip; when it dies its root stays in the air while
// the wreck falls.
class HelicopterTargetEntity : public CarrierTargetEntity {
 public:
  using Machine = OwnedFsm<HelicopterTargetEntity>::Machine;
  using State = OwnedFsm<HelicopterTargetEntity>::State;

  static constexpr float kTurnRate = 5.0f;

  HelicopterTargetEntity() = default;
  ~HelicopterTargetEntity() override;

  void Break() override;
  void PlayBodyHitReaction(const TargetBodyPart* part) override;

  virtual void BuildStates();
  virtual void StartFsm();

  Machine* GetFsm() const { return m_Fsm.Get(); }

 protected:
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void CreateFsm();

  OwnedFsm<HelicopterTargetEntity> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
};

}  // namespace sniper::targets
