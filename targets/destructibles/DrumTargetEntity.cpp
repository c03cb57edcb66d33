/*
 * Drives a drum that shatters when it dies. OnInit takes the handles from the rig and passes the
 * pieces to m_Debris, OnShow sets the health, hooks OnDestroyed to the death and resets the model,
 * and OnHide returns the pieces to rest. The order across shows matters: OnHide restores the poses
 * that the next OnShow clears and records again.
 */
#include "targets/destructibles/DrumTargetEntity.h"

#include "core/entity/PathTargetShowData.h"
#include "core/utility/GameLog.h"
#include "data/level/TargetInfo.h"
#include "engine/scene/GameObject.h"
#include "targets/destructibles/BlastServices.h"
#include "targets/destructibles/DestructibleRig.h"

namespace sniper::targets {

namespace {

// In the order of Launch's fields: force, radius, upwards modifier and torque, the torque turning
// pieces about x and z.
constexpr DebrisSet::Launch kShatter{125.0f, 5.0f, 0.5f, glm::vec3(100.0f, 0.0f, 100.0f)};

void SetObjectActive(const engine::ObjectHandle& handle, bool active) {
  if (engine::GameObject* object = handle.Get()) {
    object->SetActive(active);
  }
}

}  // namespace

DrumTargetEntity::~DrumTargetEntity() = default;

void DrumTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  const engine::GameObject* object = GetGameObject();
  if (const DestructibleRig* rig = object != nullptr ? object->GetComponent<DestructibleRig>() : nullptr) {
    m_BlastEffectId = rig->m_BlastEffectId;
    m_DebrisBodies = rig->m_DebrisBodies;
    m_DebrisColliders = rig->m_DebrisColliders;
    m_ForcePoint = rig->m_ForcePoint;
    m_IntactModel = rig->m_IntactModel;
    m_BrokenModel = rig->m_BrokenModel;
    m_HitTipAnchors = rig->m_HitTipAnchors;
  }
  // Runs without a rig too, leaving an empty set on which later debris calls do nothing.
  m_Debris.SetPieces(m_DebrisBodies, m_DebrisColliders);
}

void DrumTargetEntity::OnShow(const std::any& userData) {
  TargetableEntity::OnShow(userData);
  const core::PathTargetShowData* data = GetShowData();
  if (data != nullptr) {
    if (const data::TargetInfo* row = data->GetTarget()) {
      SetHealth(row->GetHealth());
      // Hooked up where a row exists, so a drum without one has no blast on death.
      AddDiedCallback([this](TargetableEntity& target) { OnDestroyed(target); });
    } else {
      core::GameLog::Error("DrumTargetEntity: entity {} of kind {} has no target row; it cannot be hit", GetEntityId(),
                           core::ToString(data->GetTargetKind()));
    }
  }
  ResetDebris();
}

void DrumTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  TargetableEntity::OnHide(isShutdown, userData);
  // Must happen before the next show, because ResetDebris takes the pieces' current places as
  // their rest poses.
  m_Debris.RestorePoses();
  m_Debris.SetCollidersEnabled(false);
}

// Any part counts, since the intact model has a single hittable shape.
bool DrumTargetEntity::AcceptsHitBody(const TargetBodyPart* /*part*/) { return true; }

void DrumTargetEntity::ResetDebris() {
  SetObjectActive(m_IntactModel, true);
  // Clearing first makes SavePoses record fresh poses. The restore that follows moves nothing, but
  // stops the pieces and makes them kinematic.
  m_Debris.ClearPoses();
  m_Debris.SavePoses();
  m_Debris.RestorePoses();
  m_Debris.SetCollidersEnabled(false);
  SetObjectActive(m_BrokenModel, false);
}

void DrumTargetEntity::OnDestroyed(TargetableEntity& /*target*/) {
  blast::PlaySound(core::SoundId::drum_explode);
  const engine::GameObject* object = GetGameObject();
  const glm::quat rotation = object != nullptr ? object->GetTransform().GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  blast::ShowEffectAt(m_BlastEffectId, GetPosition(), rotation);
  // Without a row there is no range or damage to apply, yet the drum still shatters.
  if (const data::TargetInfo* row = GetTargetInfo()) {
    blast::ApplyBlastDamage(*this, row->GetExplosionRange(), row->GetBlastDamage());
  }
  Shatter();
  blast::DetonateSceneProps();
}

void DrumTargetEntity::Shatter() {
  SetObjectActive(m_IntactModel, false);
  SetObjectActive(m_BrokenModel, true);
  // Colliders first: a piece without its shape is not simulated and would drop the force.
  m_Debris.SetCollidersEnabled(true);
  if (const engine::GameObject* forcePoint = m_ForcePoint.Get()) {
    m_Debris.LaunchFrom(forcePoint->GetTransform().GetPosition(), kShatter);
  } else if (!m_Debris.GetBodies().empty()) {
    // Reached when live pieces exist; a drum with no debris passes silently.
    core::GameLog::Error("DrumTargetEntity: entity {} has no force point; its pieces fall where they are",
                         GetEntityId());
    // A launch of all zeros adds no push but still switches the pieces from kinematic to gravity,
    // so they drop.
    m_Debris.LaunchFrom(GetPosition(), DebrisSet::Launch{});
  }
}

}  // namespace sniper::targets
