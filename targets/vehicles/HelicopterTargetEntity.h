#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/fsm/Fsm.h"
#include "targets/vehicles/RiderSeats.h"
#include "targets/vehicles/VehicleTargetEntity.h"

namespace sniper::engine {
class Animator;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

// The enemy helicopter. It hangs at its spot until the scope opens in its area, flies its patrol
// path once from the path's start, turning its heading after the path, and then hangs at the end.
// The soldiers the level attaches to it ride on its rider points. It breaks like a multi-hit
// target, and every part hit also loses its hit tip; when it dies its root stays in the air while
// the wreck falls.
class HelicopterTargetEntity : public VehicleTargetEntity {
 public:
  using Machine = framework::Fsm<HelicopterTargetEntity>;
  using State = framework::FsmState<HelicopterTargetEntity>;

  static constexpr float kTurnRate = 5.0f;

  HelicopterTargetEntity() = default;
  ~HelicopterTargetEntity() override;

  void Pause() override;
  void Resume() override;
  void Break() override;
  void PlayBodyHitReaction(const TargetBodyPart* part) override;
  void RestoreDebris() override;

  virtual void BuildStates();
  virtual void StartFsm();

  void SeatRider(engine::Transform& rider, engine::Transform& parent);

  Machine* GetFsm() const { return m_Fsm.get(); }
  engine::Transform* GetTransform() const;
  engine::Animator* GetBodyAnimator() const;
  engine::GameObject* GetColliderRoot() const { return m_ColliderRoot.Get(); }
  const RiderSeats& GetSeats() const { return m_Seats; }
  bool IsScopeOpening() const;

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnAttached(framework::EntityLogic& child, engine::Transform& parentTransform, const std::any& userData) override;
  // A rider shot off falls.
  void OnDetached(framework::EntityLogic& child, const std::any& userData) override;

 private:
  void CreateFsm();
  void DestroyFsm();

  std::unique_ptr<Machine> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
  engine::ComponentHandle<engine::Animator> m_BodyAnimator;
  engine::ObjectHandle m_ColliderRoot;
  RiderSeats m_Seats;
};

}  // namespace sniper::targets
