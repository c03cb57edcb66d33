/*
 * Strips a copied showroom gun down to what a level uses and keeps handles to the points other
 * code asks for. The order inside TakeGunParts matters, because the gun model component it reads
 * from is destroyed halfway through.
 */
#include "level/player/BattleGunModel.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"

namespace sniper::level {

void BattleGunModel::TakeGunParts(guns::GunModelEntity& gunModel) {
  Loadout = gunModel.GetLoadout();
  TransformWeaponIK = gunModel.m_WeaponIK;
  TransformFireBullet = gunModel.m_FireBullet;
  MuzzleFireFlashes = gunModel.m_MuzzleFlash;
  engine::Scene& scene = GetScene();
  // The template handles live in the gun model, so they are resolved before that component goes.
  for (const engine::ObjectHandle& showroomOnly : {gunModel.m_CartridgeTemplate, gunModel.m_ShellCaseTemplate}) {
    if (engine::GameObject* object = showroomOnly.Get()) {
      scene.Destroy(*object);
    }
  }
  // This has to be the last use of gunModel; the next line destroys it.
  gunModel.ResetPartHighlights();
  scene.DestroyComponent(gunModel);
  for (engine::Collider* collider : GetGameObject().GetComponentsInChildren<engine::Collider>(true)) {
    scene.DestroyComponent(*collider);
  }
  for (guns::GunPartEntity* part : GetGameObject().GetComponentsInChildren<guns::GunPartEntity>(true)) {
    part->SetRenderMaterial(true);
  }
}

engine::Transform* BattleGunModel::GetFireBulletPoint() const {
  engine::GameObject* point = TransformFireBullet.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

engine::Transform* BattleGunModel::GetWeaponIKPoint() const {
  engine::GameObject* point = TransformWeaponIK.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

void BattleGunModel::LookAt(const glm::vec3& point) { GetTransform().LookAt(point); }

// Points the handles at the clone's own objects. Loadout is a plain data pointer, not a scene
// reference, so it is not mapped.
void BattleGunModel::RemapReferences(const engine::CloneMap& map) {
  TransformWeaponIK = map.Map(TransformWeaponIK);
  TransformFireBullet = map.Map(TransformFireBullet);
  MuzzleFireFlashes = map.Map(MuzzleFireFlashes);
}

}  // namespace sniper::level
