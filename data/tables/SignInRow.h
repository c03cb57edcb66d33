/*
 * Gives the reward of one sign-in day as a type and a count, both filled through Fields.
 */
#pragma once

#include <cstdint>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// The reward of one sign-in day (1..7); type 0 is coins, in coin units.
class SignInRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "SignInRow";
  static constexpr const char* kTableName = "SignIn";
  static constexpr int kFirstPropertyCell = 2;

  // A default row also has type 0, which means coins, so the type alone cannot tell a row that was
  // never filled from a coin reward; the count is then 0 as well.
  std::int32_t GFRewardType() const { return m_GFRewardType; }
  std::int32_t GFRewardCount() const { return m_GFRewardCount; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("GFRewardType", self.m_GFRewardType);
    visitor.Field("GFRewardCount", self.m_GFRewardCount);
  }

  std::int32_t m_GFRewardType = 0;
  std::int32_t m_GFRewardCount = 0;
};

}  // namespace sniper::data
