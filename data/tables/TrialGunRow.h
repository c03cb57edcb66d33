/*
 * Describes one ready-made gun build: the gun, its parts and a rank, filled through a single
 * ordered field list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A ready-made gun build offered for a trial; ComponentId holds part ids joined by '|'.
class TrialGunRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "TrialGunRow";
  static constexpr const char* kTableName = "TrialGun";
  static constexpr int kFirstPropertyCell = 2;

  std::int32_t GunId() const { return m_GunId; }
  // Already split into numbers by the time it is read, unlike ComponentId; it is empty before
  // filling.
  const std::vector<std::int32_t>& GunPart() const { return m_GunPart; }
  // Returned unsplit: a cell "3|7" comes back as that same text, and the caller has to cut it at
  // the bar to get the ids 3 and 7.
  const std::string& ComponentId() const { return m_ComponentId; }
  std::int32_t Rank() const { return m_Rank; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("GunId", self.m_GunId);
    visitor.Field("GunPart", self.m_GunPart);
    visitor.Field("ComponentId", self.m_ComponentId);
    visitor.Field("Rank", self.m_Rank);
  }

  std::int32_t m_GunId = 0;
  std::vector<std::int32_t> m_GunPart;
  std::string m_ComponentId;
  std::int32_t m_Rank = 0;
};

}  // namespace sniper::data
