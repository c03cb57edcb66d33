/*
 * Carries one daily task from the Mission table: its type name, two rewards, two whole numbers and
 * a text key. Visitors fill and read the fields through the shared list in Fields, and the rest of
 * the program sees them only through const getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A daily task (id = TaskKind 1..6); ShowTaskName is the localization key of its name format.
class MissionRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "MissionRow";
  static constexpr const char* kTableName = "Mission";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& EnumTaskType() const { return m_EnumTaskType; }
  std::int32_t GFLastMission() const { return m_GFLastMission; }
  // Both rewards are floats although the count beside them is a whole number, so a caller that
  // pays out whole units has to choose the rounding.
  float GFGoldReward() const { return m_GFGoldReward; }
  float GFDiamondReward() const { return m_GFDiamondReward; }
  std::int32_t GFMissionCount() const { return m_GFMissionCount; }
  const std::string& ShowTaskName() const { return m_ShowTaskName; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    // The type of the member picks the visitor's Field overload; changing a float to an integer
    // also changes how the column is read and written.
    visitor.Field("EnumTaskType", self.m_EnumTaskType);
    visitor.Field("GFLastMission", self.m_GFLastMission);
    visitor.Field("GFGoldReward", self.m_GFGoldReward);
    visitor.Field("GFDiamondReward", self.m_GFDiamondReward);
    visitor.Field("GFMissionCount", self.m_GFMissionCount);
    visitor.Field("ShowTaskName", self.m_ShowTaskName);
  }

  std::string m_EnumTaskType;
  std::int32_t m_GFLastMission = 0;
  float m_GFGoldReward = 0.0f;
  float m_GFDiamondReward = 0.0f;
  std::int32_t m_GFMissionCount = 0;
  std::string m_ShowTaskName;
};

}  // namespace sniper::data
