#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "targets/TargetableEntity.h"
#include "targets/vehicles/FsmEntity.h"
#include "targets/vehicles/RiderSeats.h"
#include "targets/vehicles/VehicleMoveState.h"

namespace sniper::engine {
class Collider;
class SplinePath;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

// A boat: a shootable target that waits for the scope to open in its area, then sails its patrol
// path once while the level is in "Normal" (eased, the whole orientation following the path) and
// stops for good at the end or at its death, where it stays. It shows no destruction of its own.
// Every human target attached to it sits on one of its rider points.
class BoatTargetEntity : public FsmEntity<BoatTargetEntity, TargetableEntity> {
 public:
  static constexpr float kTurnRate = 5.0f;
  // The layer of the hull colliders, where shots find them.
  static constexpr const char* kHullLayer = "Vehicle";

  BoatTargetEntity() = default;
  ~BoatTargetEntity() override;

  void StartFsm() override;
  void BuildStates() override;

  engine::SplinePath* GetSailPath() const;
  engine::Transform* GetTransform() const;
  VehicleMoveState GetMoveState() const { return m_MoveState; }
  VehicleMoveState GetPreviousMoveState() const { return m_PreviousMoveState; }
  const RiderSeats& GetRiderSeats() const { return m_RiderSeats; }
  bool IsScopeOpening() const;
  // The level is in "Normal": the boat only sails then.
  bool IsLevelRunningNormally() const;

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnAttached(framework::EntityLogic& child, engine::Transform& parentTransform, const std::any& userData) override;
  // A rider shot off falls.
  void OnDetached(framework::EntityLogic& child, const std::any& userData) override;

  // Seats the attached child; a boat seats every human target.
  virtual void SeatAttached(framework::EntityLogic& child, engine::Transform& parentTransform);
  virtual void LoadShowData();
  void SetMoveState(VehicleMoveState state);
  RiderSeats& RiderSeatList() { return m_RiderSeats; }

 private:
  engine::ComponentHandle<engine::SplinePath> m_SailPath;
  RiderSeats m_RiderSeats;
  std::vector<engine::ComponentHandle<engine::Collider>> m_HullColliders;
  VehicleMoveState m_MoveState = VehicleMoveState::None;
  VehicleMoveState m_PreviousMoveState = VehicleMoveState::None;
};

}  // namespace sniper::targets
