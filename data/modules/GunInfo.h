#pragma once

#include <cstdint>

#include "data/tables/GunRow.h"

namespace sniper::data {

// One gun row as the loadouts, the level controller and the bullets read it. Keeps its own copy
// of the row, so it outlives the gun table.
class GunInfo {
 public:
  explicit GunInfo(const GunRow& row) : m_Row(row) {}

  std::int32_t GetGunId() const { return m_Row.Id(); }
  // Seconds between shots.
  float GetShootInterval() const { return m_Row.ShootIntervalTime(); }
  // A SoundId.
  std::int32_t GetSoundId() const { return m_Row.Sound(); }
  // Damage per hit.
  float GetAttackValue() const { return m_Row.AttackValue(); }
  std::int32_t GetVibrateValue() const { return m_Row.VibrateValue(); }
  const GunRow& GetGunRow() const { return m_Row; }

 private:
  GunRow m_Row;
};

}  // namespace sniper::data
