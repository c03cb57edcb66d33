/*
 * Describes one timed reward box, with its type, cost time, reward texts and rate, filled and
 * written out through one ordered field list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A timed reward box of type 1 or 2, with its reward texts and pick weight.
class OnlineBoxRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "OnlineBoxRow";
  static constexpr const char* kTableName = "OnlineBox";
  // One less than the 3 used by tables such as Mission, so copying a row class means checking this
  // number against the columns of the new table.
  static constexpr int kFirstPropertyCell = 2;

  const std::string& GFOnlineBoxDesc() const { return m_GFOnlineBoxDesc; }
  std::int32_t GFOnlineBoxType() const { return m_GFOnlineBoxType; }
  std::int32_t GFCostTime() const { return m_GFCostTime; }
  // Both rewards are handed out as the text in the table; the row does not split or check them, so
  // that work falls to the caller.
  const std::string& GFRewardTime() const { return m_GFRewardTime; }
  const std::string& GFRewardAds() const { return m_GFRewardAds; }
  std::int32_t GFRate() const { return m_GFRate; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("GFOnlineBoxDesc", self.m_GFOnlineBoxDesc);
    visitor.Field("GFOnlineBoxType", self.m_GFOnlineBoxType);
    visitor.Field("GFCostTime", self.m_GFCostTime);
    visitor.Field("GFRewardTime", self.m_GFRewardTime);
    visitor.Field("GFRewardAds", self.m_GFRewardAds);
    visitor.Field("GFRate", self.m_GFRate);
  }

  std::string m_GFOnlineBoxDesc;
  // Zero until a visitor fills the row, which is neither of the two box types.
  std::int32_t m_GFOnlineBoxType = 0;
  std::int32_t m_GFCostTime = 0;
  std::string m_GFRewardTime;
  std::string m_GFRewardAds;
  std::int32_t m_GFRate = 0;
};

}  // namespace sniper::data
