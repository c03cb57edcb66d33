/*
 * Counts hits on a target's parts and holds back damage until enough have landed. A shot goes
 * through AcceptsHitBody, which counts it and answers whether its damage may pass, while
 * TakeDamage applies the same count to damage from elsewhere. Both read m_CountedHits, which is
 * emptied on show and on hide. When the target dies, the callback added in OnShow runs
 * OnDestroyed, which plays the blast, damages the surroundings and breaks the model. Debris poses
 * are saved on show and restored on hide, so the two must stay paired for reuse.
 */
#include "targets/destructibles/MultiHitTargetEntity.h"

#include <algorithm>

#include "core/entity/PathTargetShowData.h"
#include "core/entity/TargetShowData.h"
#include "core/utility/GameLog.h"
#include "data/level/TargetInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "framework/entity/Entity.h"
#include "targets/IOutlineTarget.h"
#include "targets/TargetBodyPart.h"
#include "targets/destructibles/BlastServices.h"
#include "targets/destructibles/DestructibleRig.h"

namespace sniper::targets {

namespace {

// Shared by every multi-hit target: it is not a rig field, so a change here alters all their
// debris.
constexpr DebrisSet::Launch kDebrisLaunch{150.0f, 20.0f, 0.5f, glm::vec3(-150.0f, 0.0f, -275.0f)};

}  // namespace

MultiHitTargetEntity::~MultiHitTargetEntity() = default;

void MultiHitTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  const engine::GameObject* object = GetGameObject();
  const DestructibleRig* rig = object != nullptr ? object->GetComponent<DestructibleRig>() : nullptr;
  if (rig != nullptr) {
    m_BlastEffectId = rig->m_BlastEffectId;
    m_ShowBlastEffect = rig->m_ShowBlastEffect;
    m_HitEffectId = rig->m_HitEffectId;
    m_HitBodies = rig->m_HitBodies;
    m_CountRepeatHits = rig->m_CountRepeatHits;
    m_DebrisBodies = rig->m_DebrisBodies;
    m_DebrisColliders = rig->m_DebrisColliders;
    m_HitsToBreak = rig->m_HitsToBreak;
    m_ForcePoint = rig->m_ForcePoint;
    m_HitTipAnchors = rig->m_HitTipAnchors;
  }
  // Checked even without a rig. A value of 0 would make HasReachedHitsToBreak true before any hit
  // (0 >= 0), so anything below 1 becomes 1.
  if (m_HitsToBreak < 1) {
    core::GameLog::Error("MultiHitTargetEntity: entity {} needs {} hits to break; it breaks at the first",
                         GetEntityId(), m_HitsToBreak);
    m_HitsToBreak = 1;
  }
  m_Debris.SetPieces(m_DebrisBodies, m_DebrisColliders);
}

void MultiHitTargetEntity::OnShow(const std::any& userData) {
  TargetableEntity::OnShow(userData);
  m_CountedHits.clear();
  m_LastHitEffect.reset();
  const core::PathTargetShowData* data = GetShowData();
  const data::TargetInfo* row = data != nullptr ? data->GetTarget() : nullptr;
  if (data != nullptr && row == nullptr) {
    core::GameLog::Error("MultiHitTargetEntity: entity {} of kind {} has no target row; it cannot be hit",
                         GetEntityId(), core::ToString(data->GetTargetKind()));
  }
  // Without a row the target gets neither health nor the died callback, so its death would not
  // lead to OnDestroyed. The lambda calls a virtual method, so a subclass's override is the one
  // that runs.
  if (row != nullptr) {
    SetHealth(row->GetHealth());
    AddDiedCallback([this](TargetableEntity& target) { OnDestroyed(target); });
  }
  // Undoes PlayBodyHitReaction, which switches off the collider of a counted part; otherwise a
  // reused target would come back with parts that cannot be hit.
  for (TargetBodyPart* part : GetHitBodies()) {
    if (engine::Collider* collider = part->m_HitCollider.Get()) {
      collider->SetEnabled(true);
    }
  }
  PrepareDebris();
}

// Runs the restore whether or not the target broke, since part objects and debris must be in their
// intact state before the next show saves the poses.
void MultiHitTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  TargetableEntity::OnHide(isShutdown, userData);
  RestoreDebris();
  m_CountedHits.clear();
  m_LastHitEffect.reset();
}

// Handles that no longer resolve are left out, so callers may use each pointer unchecked.
std::vector<TargetBodyPart*> MultiHitTargetEntity::GetHitBodies() const {
  std::vector<TargetBodyPart*> parts;
  for (const auto& handle : m_HitBodies) {
    if (TargetBodyPart* part = handle.Get()) {
      parts.push_back(part);
    }
  }
  return parts;
}

// With repeats off, a part already counted adds nothing, and its hit passes only if the count is
// already complete. Null is compared like any part, so two hits on colliders without a part count
// once.
bool MultiHitTargetEntity::AcceptsHitBody(const TargetBodyPart* part) {
  const bool counted = std::find(m_CountedHits.begin(), m_CountedHits.end(), part) != m_CountedHits.end();
  if (m_CountRepeatHits || !counted) {
    return RegisterHitBody(part);
  }
  return HasReachedHitsToBreak();
}

// Appends without looking for duplicates; AcceptsHitBody does that first. With 2 hits to break,
// the first gives 1 >= 2, so the reaction plays and the damage is refused; the second gives 2 >= 2
// and returns true with no reaction.
bool MultiHitTargetEntity::RegisterHitBody(const TargetBodyPart* part) {
  m_CountedHits.push_back(part);
  if (HasReachedHitsToBreak()) {
    return true;
  }
  PlayBodyHitReaction(part);
  return false;
}

void MultiHitTargetEntity::PlayBodyHitReaction(const TargetBodyPart* part) {
  if (part == nullptr) {
    return;
  }
  // Only when distinct parts count is the part knocked out; with repeat hits it must keep its
  // collider to be hit again.
  if (!m_CountRepeatHits) {
    if (engine::Collider* collider = part->m_HitCollider.Get()) {
      collider->SetEnabled(false);
    }
    if (IOutlineTarget* outline = part->GetPartOutline()) {
      outline->SetOutlineActive(false);
    }
    HideHitTip(part->m_HitTipAnchor);
  }
  const engine::GameObject* firePoint = part->m_FireEffectPoint.Get();
  const glm::vec3 offset = firePoint != nullptr ? firePoint->GetTransform().Up() : glm::vec3(0.0f, 1.0f, 0.0f);
  auto* showData = core::TargetShowData::CreateAt(part->m_FireEffectPoint, offset,
                                                  glm::vec3(1.0f) * part->m_FireEffectScale, core::SoundId::None);
  // Placed where it will follow to, so its first frame is not drawn at the world origin.
  if (firePoint != nullptr) {
    showData->SetPosition(firePoint->GetTransform().GetPosition() + offset);
  }
  // The effect may show after this life has ended: only a live target keeps it.
  blast::ShowEffect(m_HitEffectId, showData, [this, alive = GetAliveCheck()](framework::Entity& shown) {
    if (alive()) {
      m_LastHitEffect = shown.GetId();
    }
  });
}

// With 3 hits to break, damage passes at 0 counted hits, is dropped at 1 and 2, and passes again
// from 3 on.
void MultiHitTargetEntity::TakeDamage(float damage) {
  if (m_CountedHits.empty() || m_HitsToBreak == 1 || HasReachedHitsToBreak()) {
    TargetableEntity::TakeDamage(damage);
  }
}

// Centres the blast on the part hit last, or on the target itself if nothing was counted or the
// last hit had no part. With m_ShowBlastEffect off, the sound is skipped too.
void MultiHitTargetEntity::SpawnBlastEffect() {
  if (!m_ShowBlastEffect) {
    return;
  }
  glm::vec3 position = GetPosition();
  if (!m_CountedHits.empty() && m_CountedHits.back() != nullptr) {
    position = m_CountedHits.back()->GetGameObject().GetTransform().GetPosition();
  }
  const engine::GameObject* object = GetGameObject();
  const glm::quat rotation = object != nullptr ? object->GetTransform().GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  blast::ShowEffectAt(m_BlastEffectId, position, rotation);
  blast::PlaySound(core::SoundId::enemy_explode);
}

void MultiHitTargetEntity::Explode(float range, float damage) { blast::ApplyBlastDamage(*this, range, damage); }

// The last hit effect is hidden here because it is an entity of its own and would otherwise go on
// burning after the break. Its id is then cleared so that it is not hidden twice.
void MultiHitTargetEntity::OnDestroyed(TargetableEntity& /*target*/) {
  SpawnBlastEffect();
  if (const data::TargetInfo* row = GetTargetInfo()) {
    Explode(row->GetExplosionRange(), row->GetBlastDamage());
  }
  Break();
  blast::DetonateSceneProps();
  if (m_LastHitEffect.has_value()) {
    blast::HideEntity(*m_LastHitEffect);
    m_LastHitEffect.reset();
  }
}

// Old poses are cleared before the current ones are saved, so a restore uses only this show's
// poses. Colliders stay off until Break.
void MultiHitTargetEntity::PrepareDebris() {
  ClearDebrisPoses();
  SaveDebrisPoses();
  m_Debris.SetCollidersEnabled(false);
}

// Without a force point nothing is thrown, but Break still goes on to hide the parts. The error is
// logged only if there are bodies to throw.
void MultiHitTargetEntity::LaunchDebris() {
  const engine::GameObject* forcePoint = m_ForcePoint.Get();
  if (forcePoint == nullptr) {
    if (!m_Debris.GetBodies().empty()) {
      core::GameLog::Error("MultiHitTargetEntity: entity {} has no force point; its debris stays put", GetEntityId());
    }
    return;
  }
  m_Debris.LaunchFrom(forcePoint->GetTransform().GetPosition(), kDebrisLaunch);
}

void MultiHitTargetEntity::Break() {
  // Colliders first: a piece without its shape is not simulated and would drop the force.
  m_Debris.SetCollidersEnabled(true);
  LaunchDebris();
  SetPartObjectsActive(false);
}

void MultiHitTargetEntity::RestoreDebris() {
  RestoreDebrisPoses();
  m_Debris.SetCollidersEnabled(false);
  SetPartObjectsActive(true);
}

void MultiHitTargetEntity::SetPartObjectsActive(bool active) const {
  for (TargetBodyPart* part : GetHitBodies()) {
    part->GetGameObject().SetActive(active);
  }
}

}  // namespace sniper::targets
