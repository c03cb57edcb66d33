#pragma once

#include "engine/scene/Handle.h"
#include "targets/vehicles/RiderSeats.h"
#include "targets/vehicles/VehicleTargetEntity.h"

namespace sniper::engine {
class Animator;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

// What the moving car and the enemy helicopter share: the model's animator (stopped while paused,
// off while a wreck), the root of the intact colliders, and the seats of the human targets the
// level attaches to it; a rider shot off falls.
class CarrierTargetEntity : public VehicleTargetEntity {
 public:
  void Pause() override;
  void Resume() override;
  void RestoreDebris() override;

  // The seat is drawn from the free ones; the rider keeps its world rotation.
  void SeatRider(engine::Transform& rider, engine::Transform& parent);

  engine::Transform* GetTransform() const;
  engine::Animator* GetBodyAnimator() const;
  engine::GameObject* GetColliderRoot() const { return m_ColliderRoot.Get(); }
  const RiderSeats& GetSeats() const { return m_Seats; }
  bool IsScopeOpening() const;

 protected:
  void OnInit(const std::any& userData) override;
  // The vehicle base's show, then the animator on, every seat free and the colliders whole.
  void OnShow(const std::any& userData) override;
  void OnAttached(framework::EntityLogic& child, engine::Transform& parentTransform, const std::any& userData) override;
  void OnDetached(framework::EntityLogic& child, const std::any& userData) override;

  void SetColliderRootActive(bool active) const;

 private:
  engine::ComponentHandle<engine::Animator> m_BodyAnimator;
  engine::ObjectHandle m_ColliderRoot;
  RiderSeats m_Seats;
};

}  // namespace sniper::targets
