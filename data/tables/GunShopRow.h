/*
 * Holds the shop and test-fire values of one gun record, filled and read through a visitor that
 * walks the members in a fixed order. The class checks no value: codes, prices and paths are
 * returned as they were stored. Changes by a visitor go straight into the members, so strings
 * returned by reference show them too.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// How a gun (id = gun id) is sold and how it behaves in the test-fire screen.
class GunShopRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "GunShopRow";
  static constexpr const char* kTableName = "GunShop";
  static constexpr int kFirstPropertyCell = 3;

  std::int32_t UnlockType() const { return m_UnlockType; }
  std::int32_t Cost() const { return m_Cost; }
  std::int32_t Sort() const { return m_Sort; }
  const std::string& ShopPath() const { return m_ShopPath; }
  const std::string& UIShowTex() const { return m_UIShowTex; }
  std::int32_t FireBulletCount() const { return m_FireBulletCount; }
  bool IsTouchMagazine() const { return m_IsTouchMagazine; }
  bool IsSemiAutoBolt() const { return m_IsSemiAutoBolt; }
  // Stored apart from ShootIntervalTime in GunRow; nothing in either class keeps the two equal.
  float FireIntervalTime() const { return m_FireIntervalTime; }
  std::int32_t PullBoltType() const { return m_PullBoltType; }
  std::int32_t RemagazineType() const { return m_RemagazineType; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // One template serves filling and reading, because Self becomes GunShopRow or const GunShopRow
  // depending on the caller. A new member needs its line here, at the place where a sequential
  // visitor expects it.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("UnlockType", self.m_UnlockType);
    visitor.Field("Cost", self.m_Cost);
    visitor.Field("Sort", self.m_Sort);
    visitor.Field("ShopPath", self.m_ShopPath);
    visitor.Field("UIShowTex", self.m_UIShowTex);
    visitor.Field("FireBulletCount", self.m_FireBulletCount);
    // This field and the next are passed as bool, so a visitor must handle that type besides
    // integers, floats and strings.
    visitor.Field("IsTouchMagazine", self.m_IsTouchMagazine);
    visitor.Field("IsSemiAutoBolt", self.m_IsSemiAutoBolt);
    visitor.Field("FireIntervalTime", self.m_FireIntervalTime);
    visitor.Field("PullBoltType", self.m_PullBoltType);
    visitor.Field("RemagazineType", self.m_RemagazineType);
  }

  std::int32_t m_UnlockType = 0;
  std::int32_t m_Cost = 0;
  std::int32_t m_Sort = 0;
  std::string m_ShopPath;
  std::string m_UIShowTex;
  std::int32_t m_FireBulletCount = 0;
  bool m_IsTouchMagazine = false;
  bool m_IsSemiAutoBolt = false;
  float m_FireIntervalTime = 0.0f;
  std::int32_t m_PullBoltType = 0;
  std::int32_t m_RemagazineType = 0;
};

}  // namespace sniper::data
