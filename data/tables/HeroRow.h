/*
 * Holds one character record and exposes its members to a visitor, by mutable reference for
 * filling and by const reference for reading. References to other data, such as the entity id and
 * the text name, stay plain numbers and strings here; resolving them is left to the caller.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A player character; EnumName is the name of its TextId.
class HeroRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "HeroRow";
  static constexpr const char* kTableName = "Hero";
  static constexpr int kFirstPropertyCell = 3;

  std::int32_t EnityId() const { return m_EnityId; }
  const std::string& SkinTex() const { return m_SkinTex; }
  // The name as text, not a TextId value, so a misspelled name goes unnoticed in this class.
  const std::string& EnumName() const { return m_EnumName; }
  std::int32_t ArmorValue() const { return m_ArmorValue; }
  float AccuracyValue() const { return m_AccuracyValue; }
  float RewardValue() const { return m_RewardValue; }
  const std::string& ShopPath() const { return m_ShopPath; }
  const std::string& UIIcon() const { return m_UIIcon; }
  std::int32_t UnlockType() const { return m_UnlockType; }
  std::int32_t Cost() const { return m_Cost; }
  std::int32_t Sort() const { return m_Sort; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // Both VisitFields overloads end here, which keeps filling and reading in the same order.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("EnityId", self.m_EnityId);
    visitor.Field("SkinTex", self.m_SkinTex);
    visitor.Field("EnumName", self.m_EnumName);
    visitor.Field("ArmorValue", self.m_ArmorValue);
    visitor.Field("AccuracyValue", self.m_AccuracyValue);
    visitor.Field("RewardValue", self.m_RewardValue);
    visitor.Field("ShopPath", self.m_ShopPath);
    visitor.Field("UIIcon", self.m_UIIcon);
    // UnlockType, Cost and Sort come last here, whereas GunShopRow visits them first, so a field
    // order cannot be carried over from one class to the other.
    visitor.Field("UnlockType", self.m_UnlockType);
    visitor.Field("Cost", self.m_Cost);
    visitor.Field("Sort", self.m_Sort);
  }

  std::int32_t m_EnityId = 0;
  std::string m_SkinTex;
  std::string m_EnumName;
  std::int32_t m_ArmorValue = 0;
  float m_AccuracyValue = 0.0f;
  float m_RewardValue = 0.0f;
  std::string m_ShopPath;
  std::string m_UIIcon;
  std::int32_t m_UnlockType = 0;
  std::int32_t m_Cost = 0;
  std::int32_t m_Sort = 0;
};

}  // namespace sniper::data
