#pragma once

#include <cstdint>
#include <string>

#include "data/tables/TargetRow.h"

namespace sniper::data {

// One target kind: a read-only view of its target row (id = TargetKind).
class TargetInfo {
 public:
  explicit TargetInfo(const TargetRow& row) : m_Row(&row) {}

  std::int32_t GetId() const { return m_Row->Id(); }
  bool IsPassTarget() const { return m_Row->IsPassTarget(); }
  const std::string& GetUIIcon() const { return m_Row->UIIcon(); }
  // The entity type id of the target.
  std::int32_t GetEntityId() const { return m_Row->EnityId(); }
  bool IsNeedSlowTime() const { return m_Row->IsNeedSlowTime(); }
  bool IsHumanTarget() const { return m_Row->IsHumanTarget(); }
  // Negative: the blast reaches every registered target.
  float GetExplosionRange() const { return static_cast<float>(m_Row->ExplosionRange()); }
  float GetBlastDamage() const { return m_Row->BlastDamage(); }
  float GetHealth() const { return m_Row->Health(); }
  std::int32_t GetMainFormSort() const { return m_Row->MainFormSort(); }
  const TargetRow& GetRow() const { return *m_Row; }

 private:
  const TargetRow* m_Row;
};

}  // namespace sniper::data
