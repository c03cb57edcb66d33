#pragma once

#include <memory>
#include <string_view>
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

// A destructible car. It waits for the scope to open in its area, drives its patrol path once from
// the path's start and stands at the end; without a path it stands at its spot. Human targets
// attached to it as child entities sit on its rider points. Two counted hits on distinct parts
// break it; its death throws the wreck about. The static cars of the layouts are this car without
// a path.
class MovingCarTargetEntity : public VehicleTargetEntity {
 public:
  using Machine = framework::Fsm<MovingCarTargetEntity>;
  using State = framework::FsmState<MovingCarTargetEntity>;

  static constexpr float kTurnRate = 5.0f;
  // The animator's boolean driving flag.
  static constexpr std::string_view kDrivingParameter = "Driving";

  MovingCarTargetEntity() = default;
  ~MovingCarTargetEntity() override;

  void Pause() override;
  void Resume() override;
  void PrepareDebris() override;
  void Break() override;
  void RestoreDebris() override;

  virtual void BuildStates();
  virtual void StartFsm();

  // The seat is drawn from the free ones; the rider keeps its world rotation.
  void SeatRider(engine::Transform& rider, engine::Transform& parent);
  void SetDriving(bool driving) const;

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
