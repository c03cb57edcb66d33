#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::data {
class GunLoadout;
}
namespace sniper::guns {
class GunModelEntity;
}

namespace sniper::level {

// Turns a copy of the showroom's assembled gun into the gun the player holds in a level: it takes
// the copy's loadout and hand, muzzle and flash points, drops the showroom's parts of it (shell
// templates, the gun model component, every collider) and gives the parts their battle look. The
// fire-bullet point is where the kill camera's bullet starts; the weapon-IK point is the left
// hand's target.
class BattleGunModel : public engine::Component {
 public:
  data::GunLoadout* Loadout = nullptr;
  engine::ObjectHandle TransformWeaponIK;
  engine::ObjectHandle TransformFireBullet;
  // The object carrying the gun's muzzle flash (core::IMuzzleFlash).
  engine::ObjectHandle MuzzleFireFlashes;

  // Once, right after the copy was made for the level; the copy sits on this object.
  void TakeGunParts(guns::GunModelEntity& gunModel);

  engine::Transform* GetFireBulletPoint() const;
  engine::Transform* GetWeaponIKPoint() const;
  // Turns the gun to aim at a world point (the kill camera's first victim).
  void LookAt(const glm::vec3& point);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::level
