/*
 * Carries a shot on the box to its effects: the tower is detonated, the targets take interaction
 * damage, the outline goes off and the box is switched off. The tower and the outline are looked
 * up on each shot, and a missing one only skips its own step.
 */
#include "level/props/SceneTowerHitBox.h"

#include "core/GameManager.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "level/camera/OutlineTarget.h"
#include "level/props/SceneWatchTower.h"

namespace sniper::level {

// The tower ignores an area other than its own wave, but the damage and the switching off happen
// in any area.
void SceneTowerHitBox::OnShot(int areaIndex) {
  if (SceneWatchTower* tower = GetTower()) {
    tower->Detonate(areaIndex);
  }
  data::DataComponent* modules = core::GameManager::DataModules();
  if (auto* targets = modules != nullptr ? modules->TryGetData<data::TargetDataModule>() : nullptr) {
    targets->DamageAllByInteraction(kInteractionDamage);
  }
  if (OutlineTarget* outline = GetOutline()) {
    outline->SetOutlineActive(false);
  }
  // SceneWatchTower::ResetProp switches the box on again.
  GetGameObject().SetActive(false);
}

SceneTowerHitBox* SceneTowerHitBox::Of(const engine::Collider& collider) {
  return collider.GetGameObject().GetComponent<SceneTowerHitBox>();
}

SceneWatchTower* SceneTowerHitBox::GetTower() const {
  const engine::GameObject* object = m_Tower.Get();
  return object != nullptr ? object->GetComponent<SceneWatchTower>() : nullptr;
}

OutlineTarget* SceneTowerHitBox::GetOutline() const {
  const engine::GameObject* object = m_Outline.Get();
  return object != nullptr ? object->GetComponent<OutlineTarget>() : nullptr;
}

}  // namespace sniper::level
