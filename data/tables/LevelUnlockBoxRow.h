/*
 * Holds one unlock record as five integers and hands them to a visitor for filling or reading.
 * TargetType and TargetId belong together: the id alone does not say which kind of item it names.
 */
#pragma once

#include <cstdint>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// Which hero (1), gun (2) or part (3) becomes available at which level, and its cost.
class LevelUnlockBoxRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "LevelUnlockBoxRow";
  static constexpr const char* kTableName = "LevelUnlockBox";
  static constexpr int kFirstPropertyCell = 3;

  std::int32_t TargetLvId() const { return m_TargetLvId; }
  std::int32_t TargetType() const { return m_TargetType; }
  // Read it with TargetType: id 5 is a hero under type 1 but a gun under type 2.
  std::int32_t TargetId() const { return m_TargetId; }
  std::int32_t TargetCostType() const { return m_TargetCostType; }
  std::int32_t TargetCostNum() const { return m_TargetCostNum; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // Every field has the same type, so a wrong order here compiles and shows up only as swapped
  // values.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("TargetLvId", self.m_TargetLvId);
    visitor.Field("TargetType", self.m_TargetType);
    visitor.Field("TargetId", self.m_TargetId);
    visitor.Field("TargetCostType", self.m_TargetCostType);
    visitor.Field("TargetCostNum", self.m_TargetCostNum);
  }

  std::int32_t m_TargetLvId = 0;
  // Starts at 0, which is none of the three kinds, so an unfilled row names no target type.
  std::int32_t m_TargetType = 0;
  std::int32_t m_TargetId = 0;
  std::int32_t m_TargetCostType = 0;
  std::int32_t m_TargetCostNum = 0;
};

}  // namespace sniper::data
