/*
 * Switches a load between two states: hanging, with a kinematic body and the hang collider on, and
 * dropped, with gravity and the cargo collider on. OnShow restores the first through ResetCargo,
 * and the died callback moves to the second through DropCargo. CrushTarget is the separate step
 * for a target the load has struck, and needs this entity's row, so it works only while the show
 * data is held.
 */
#include "targets/destructibles/CargoTargetEntity.h"

#include "core/entity/PathTargetShowData.h"
#include "core/utility/GameLog.h"
#include "data/level/TargetDataModule.h"
#include "data/level/TargetInfo.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "targets/destructibles/BlastServices.h"
#include "targets/destructibles/DestructibleRig.h"

namespace sniper::targets {

namespace {

void SetColliderEnabled(const engine::ComponentHandle<engine::Collider>& handle, bool enabled) {
  if (engine::Collider* collider = handle.Get()) {
    collider->SetEnabled(enabled);
  }
}

}  // namespace

CargoTargetEntity::~CargoTargetEntity() = default;

void CargoTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  const engine::GameObject* object = GetGameObject();
  if (const DestructibleRig* rig = object != nullptr ? object->GetComponent<DestructibleRig>() : nullptr) {
    m_HangCollider = rig->m_HangCollider;
    m_CargoAnimator = rig->m_CargoAnimator;
    m_CargoBody = rig->m_CargoBody;
    m_CargoCollider = rig->m_CargoCollider;
    m_CargoTransform = rig->m_CargoTransform;
    m_HitTipAnchors = rig->m_HitTipAnchors;
  }
}

void CargoTargetEntity::OnShow(const std::any& userData) {
  TargetableEntity::OnShow(userData);
  const core::PathTargetShowData* data = GetShowData();
  if (data != nullptr) {
    if (const data::TargetInfo* row = data->GetTarget()) {
      SetHealth(row->GetHealth());
      AddDiedCallback([this](TargetableEntity& target) { DropCargo(target); });
    } else {
      core::GameLog::Error("CargoTargetEntity: entity {} of kind {} has no target row; it cannot be hit",
                           GetEntityId(), core::ToString(data->GetTargetKind()));
    }
  }
  // Runs even when the show was refused or has no row, so a load dropped in an earlier life is
  // always hung up again.
  ResetCargo();
}

bool CargoTargetEntity::AcceptsHitBody(const TargetBodyPart* /*part*/) { return true; }

void CargoTargetEntity::ResetCargo() {
  m_Dropped = false;
  if (engine::GameObject* load = m_CargoTransform.Get()) {
    // An unknown layer name gives a negative index, and the load then keeps its present layer.
    if (const int layer = engine::Layers::NameToLayer(kCargoLayer); layer >= 0) {
      load->SetLayer(layer);
    }
    engine::Transform& transform = load->GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
  }
  SetColliderEnabled(m_HangCollider, true);
  SetColliderEnabled(m_CargoCollider, false);
  if (engine::Rigidbody* body = m_CargoBody.Get()) {
    // Clears the motion left from an earlier fall, so that the next drop starts from rest.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->SetKinematic(true);
    body->SetUseGravity(false);
  }
}

void CargoTargetEntity::DropCargo(TargetableEntity& /*target*/) {
  m_Dropped = true;
  SetColliderEnabled(m_HangCollider, false);
  if (engine::Animator* animator = m_CargoAnimator.Get()) {
    animator->SetTrigger(kReleaseTrigger);
  }
  SetColliderEnabled(m_CargoCollider, true);
  if (engine::Rigidbody* body = m_CargoBody.Get()) {
    // Kinematic is cleared before the push, since forces do not move a kinematic body. The push of
    // 50 points down the world's y axis and adds to gravity.
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(glm::vec3(0.0f, -kDropForce, 0.0f));
  }
}

void CargoTargetEntity::CrushTarget(TargetableEntity& target) {
  const data::TargetInfo* row = GetTargetInfo();
  data::TargetDataModule* targets = blast::TargetModule();
  // Both are needed: the row gives the damage and the module applies it. If either is missing, the
  // scene props are left alone as well.
  if (row == nullptr || targets == nullptr) {
    core::GameLog::Error("CargoTargetEntity: entity {} cannot crush entity {} without its row and the target module",
                         GetEntityId(), target.GetEntityId());
    return;
  }
  targets->DamageTargetByInteraction(target, row->GetBlastDamage());
  blast::DetonateSceneProps();
}

}  // namespace sniper::targets
