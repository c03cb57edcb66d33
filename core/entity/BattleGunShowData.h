#pragma once

#include "core/entity/EntityShowData.h"
#include "engine/scene/Handle.h"

namespace sniper::level {
class BattleGunModel;
}

namespace sniper::core {

// Show data of the player entity, which fills in the battle gun once it has built it; the level
// controller and the kill camera then read the gun's transforms through it.
class BattleGunShowData final : public EntityShowData {
 public:
  static BattleGunShowData* Create(const glm::vec3& position, const glm::quat& rotation);

  // A checked handle: reads as none once the gun's component is gone.
  engine::ComponentHandle<level::BattleGunModel>& BattleGun() { return m_BattleGun; }
  const engine::ComponentHandle<level::BattleGunModel>& BattleGun() const { return m_BattleGun; }

  void Clear() override;

 private:
  engine::ComponentHandle<level::BattleGunModel> m_BattleGun;
};

}  // namespace sniper::core
