#pragma once

#include "engine/scene/Handle.h"
#include "targets/TargetableEntity.h"

namespace sniper::engine {
class Animator;
class BoxCollider;
class Collider;
class Rigidbody;
}  // namespace sniper::engine

namespace sniper::targets {

// A hanging load: any hit on it counts as destroying, and the row's health decides whether the
// damage kills. Its death drops the load; a human target the falling load touches is crushed
// (its FreightHitBody reports it) with the row's blast damage as interaction damage.
//
// The fields come from the asset's DestructibleRig when the logic initialises.
class CargoTargetEntity : public TargetableEntity {
 public:
  // The layer the load is put on at every show.
  static constexpr const char* kCargoLayer = "Prop";
  static constexpr const char* kReleaseTrigger = "Release";
  static constexpr float kDropForce = 50.0f;

  CargoTargetEntity() = default;
  ~CargoTargetEntity() override;

  engine::ComponentHandle<engine::Collider> m_HangCollider;
  engine::ComponentHandle<engine::Animator> m_CargoAnimator;
  engine::ComponentHandle<engine::Rigidbody> m_CargoBody;
  engine::ComponentHandle<engine::Collider> m_CargoCollider;
  engine::ObjectHandle m_CargoTransform;

  bool AcceptsHitBody(const TargetBodyPart* part) override;

  void DropCargo(TargetableEntity& target);
  // Interaction damage of the row's blast damage, then the scene props go off.
  void CrushTarget(TargetableEntity& target);
  void ResetCargo();

  bool IsDropped() const { return m_Dropped; }

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

 private:
  bool m_Dropped = false;
};

}  // namespace sniper::targets
