/*
 * Gives the charge its health and a died callback at each show, and lets the base's Die trigger
 * the explosion through that callback. The effect id and hit-tip anchors are copied once from the
 * rig in OnInit; without a rig the default effect stays.
 */
#include "targets/destructibles/BombTargetEntity.h"

#include "core/entity/PathTargetShowData.h"
#include "core/utility/GameLog.h"
#include "data/level/TargetInfo.h"
#include "engine/scene/GameObject.h"
#include "targets/destructibles/BlastServices.h"
#include "targets/destructibles/DestructibleRig.h"

namespace sniper::targets {

void BombTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  const engine::GameObject* object = GetGameObject();
  if (const DestructibleRig* rig = object != nullptr ? object->GetComponent<DestructibleRig>() : nullptr) {
    m_BlastEffectId = rig->m_BlastEffectId;
    m_HitTipAnchors = rig->m_HitTipAnchors;
  }
}

void BombTargetEntity::OnShow(const std::any& userData) {
  TargetableEntity::OnShow(userData);
  const core::PathTargetShowData* data = GetShowData();
  if (data == nullptr) {
    return;
  }
  if (const data::TargetInfo* row = data->GetTarget()) {
    SetHealth(row->GetHealth());
    // Added at every show because the hide drops the callbacks. Without a row neither health nor
    // callback is set, so TakeDamage ignores every hit.
    AddDiedCallback([this](TargetableEntity& target) { OnDestroyed(target); });
  } else {
    core::GameLog::Error("BombTargetEntity: entity {} of kind {} has no target row; it cannot be hit", GetEntityId(),
                         core::ToString(data->GetTargetKind()));
  }
}

bool BombTargetEntity::AcceptsHitBody(const TargetBodyPart* /*part*/) { return true; }

// Runs with health already at 0, so a blast from another target that reaches back here is ignored
// by TakeDamage. The hide request comes last because the steps before it still read the position,
// rotation and row.
void BombTargetEntity::OnDestroyed(TargetableEntity& /*target*/) {
  blast::PlaySound(core::SoundId::c4_explode);
  const engine::GameObject* object = GetGameObject();
  const glm::quat rotation = object != nullptr ? object->GetTransform().GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  blast::ShowEffectAt(m_BlastEffectId, GetPosition(), rotation);
  if (const data::TargetInfo* row = GetTargetInfo()) {
    blast::ApplyBlastDamage(*this, row->GetExplosionRange(), row->GetBlastDamage());
  }
  blast::DetonateSceneProps();
  blast::HideEntity(GetEntityId());
}

}  // namespace sniper::targets
