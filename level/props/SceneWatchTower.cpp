/*
 * Holds a tower's parts in place, then throws them apart when it is detonated. PrepareForArea
 * records and freezes the parts, Detonate frees and pushes them, and ResetProp puts them back. The
 * outline calls go through the hit box's object to its OutlineTarget and do nothing when either is
 * missing.
 */
#include "level/props/SceneWatchTower.h"

#include "core/GameManager.h"
#include "core/indicator/TargetIndicatorComponent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/camera/OutlineTarget.h"
#include "level/props/SceneTowerHitBox.h"

namespace sniper::level {

namespace {

constexpr glm::vec3 kCollapseTorque{10.0f, -10.0f, 10.0f};

// Accepts null, so callers can pass GetHitBox() straight in and test only the result.
OutlineTarget* OutlineOf(const SceneTowerHitBox* hitBox) { return hitBox != nullptr ? hitBox->GetOutline() : nullptr; }

}  // namespace

const char* ToString(DamageSource value) {
  switch (value) {
    case DamageSource::None: return "None";
    case DamageSource::Gun: return "Gun";
    case DamageSource::Explode: return "Explode";
  }
  return "?";
}

void SceneWatchTower::Tick(int /*areaIndex*/, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {
  if (OutlineTarget* outline = OutlineOf(GetHitBox())) {
    outline->Refresh();
  }
}

// The parts are held before the wave check, so towers of other areas are frozen too.
void SceneWatchTower::PrepareForArea(int areaIndex) {
  for (FloatingObjectItem& part : m_Parts) {
    part.RememberPose();
    part.Hold();
    part.SetCollidersOn(false);
  }
  if (!IsInWave(areaIndex)) {
    return;
  }
  if (SceneTowerHitBox* hitBox = GetHitBox()) {
    // With the cause Explode the box is switched off; with Gun or None it is on.
    hitBox->GetGameObject().SetActive(m_CollapseCause != DamageSource::Explode);
  }
  if (engine::GameObject* hit = m_HitObject.Get()) {
    hit->SetActive(true);
  }
}

void SceneWatchTower::Detonate(int areaIndex) {
  if (!IsInWave(areaIndex)) {
    return;
  }
  if (engine::GameObject* hit = m_HitObject.Get()) {
    hit->SetActive(false);
  }
  HideIndicator();
  // Gun gives a weak push with a strong lift (1 and 20), Explode the reverse (10 and 1). None
  // leaves both values as they are, 0 on a fresh tower.
  switch (m_CollapseCause) {
    case DamageSource::Gun:
      m_CollapseForce = 1.0f;
      m_UpwardsModifier = 20.0f;
      break;
    case DamageSource::Explode:
      m_CollapseForce = 10.0f;
      m_UpwardsModifier = 1.0f;
      break;
    case DamageSource::None:
      break;
  }
  const engine::GameObject* centre = m_BlastCenter.Get();
  // Without a blast centre the push starts from the tower's own position.
  const glm::vec3 from = centre != nullptr ? centre->GetTransform().GetPosition() : GetTransform().GetPosition();
  for (const FloatingObjectItem& part : m_Parts) {
    // Each part is let go before it is pushed. A part without a Rigidbody is still freed but gets
    // no force or torque.
    part.Free();
    part.SetCollidersOn(true);
    engine::GameObject* object = part.m_Part.Get();
    engine::Rigidbody* body = object != nullptr ? object->GetComponent<engine::Rigidbody>() : nullptr;
    if (body != nullptr) {
      body->AddExplosionForce(m_CollapseForce, from, kCollapseRadius, m_UpwardsModifier);
      body->AddTorque(kCollapseTorque);
    }
  }
  m_Collapsed = true;
}

// Undoes a collapse in any wave. The box comes back on whatever the cause; PrepareForArea switches
// it off again for Explode and is also what turns m_HitObject back on.
void SceneWatchTower::ResetProp() {
  for (const FloatingObjectItem& part : m_Parts) {
    part.RestorePose();
    part.Hold();
    part.SetCollidersOn(false);
  }
  if (SceneTowerHitBox* hitBox = GetHitBox()) {
    hitBox->GetGameObject().SetActive(true);
    if (OutlineTarget* outline = hitBox->GetOutline()) {
      outline->SetOutlineActive(true);
    }
  }
  HideIndicator();
  m_Collapsed = false;
}

SceneTowerHitBox* SceneWatchTower::GetHitBox() const {
  const engine::GameObject* object = m_HitBox.Get();
  return object != nullptr ? object->GetComponent<SceneTowerHitBox>() : nullptr;
}

bool SceneWatchTower::HasOutline() const { return OutlineOf(GetHitBox()) != nullptr; }

void SceneWatchTower::SetupOutline(bool night, float delaySeconds) {
  if (OutlineTarget* outline = OutlineOf(GetHitBox())) {
    outline->Setup(night, delaySeconds);
  }
}

void SceneWatchTower::SetOutlineShown(bool shown) {
  if (OutlineTarget* outline = OutlineOf(GetHitBox())) {
    outline->SetHighlighted(shown);
  }
}

// Only zero against non-zero matters: 0 switches the outline off, 1 and 2 both switch it on.
void SceneWatchTower::SetOutlineMode(int mode) {
  if (OutlineTarget* outline = OutlineOf(GetHitBox())) {
    outline->SetOutlineActive(mode != 0);
  }
}

// The marker is identified by the anchor handle, so HideIndicator must pass the same one.
void SceneWatchTower::ShowIndicator() {
  core::TargetIndicatorComponent* indicators = core::GameManager::TargetIndicator();
  if (indicators != nullptr && m_MarkerAnchor.IsAlive()) {
    indicators->ShowIndicator(m_MarkerAnchor, false);
  }
}

void SceneWatchTower::HideIndicator() {
  core::TargetIndicatorComponent* indicators = core::GameManager::TargetIndicator();
  if (indicators != nullptr && m_MarkerAnchor.IsAlive()) {
    indicators->HideIndicator(m_MarkerAnchor);
  }
}

// Without this a cloned tower would keep the source's handles, and its Detonate would push the
// source's parts.
void SceneWatchTower::RemapReferences(const engine::CloneMap& map) {
  m_BlastCenter = map.Map(m_BlastCenter);
  m_HitBox = map.Map(m_HitBox);
  m_MarkerAnchor = map.Map(m_MarkerAnchor);
  m_HitObject = map.Map(m_HitObject);
  for (FloatingObjectItem& part : m_Parts) {
    part.m_Part = map.Map(part.m_Part);
  }
}

}  // namespace sniper::level
