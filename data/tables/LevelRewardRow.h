/*
 * Holds a single reward number per level and offers it to a visitor for filling or reading.
 */
#pragma once

#include <cstdint>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// The coin unit of a level (id = level id).
class LevelRewardRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "LevelRewardRow";
  static constexpr const char* kTableName = "LevelReward";
  // Reported through FirstPropertyCell, so code holding only the base class gets this class's own
  // value.
  static constexpr int kFirstPropertyCell = 2;

  std::int32_t FirstWinGold() const { return m_FirstWinGold; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("FirstWinGold", self.m_FirstWinGold);
  }

  // Zero until a visitor fills it, so an unfilled row looks the same as a reward of 0.
  std::int32_t m_FirstWinGold = 0;
};

}  // namespace sniper::data
