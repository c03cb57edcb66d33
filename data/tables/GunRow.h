/*
 * Holds the values of one gun record behind read-only accessors. Data enters through the non-const
 * VisitFields, where a visitor gets a reference to each member together with its label, and the
 * const overload shows the same members without letting them change. Both run through Fields, so a
 * member left out there is neither filled nor shown.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A gun: display name, fire sound, damage, fire interval, sensitivity and base attribute values.
class GunRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "GunRow";
  static constexpr const char* kTableName = "Gun";
  // Not the same for every row class: this one reports 2, GunShopRow reports 3.
  static constexpr int kFirstPropertyCell = 2;

  const std::string& GunName() const { return m_GunName; }
  std::int32_t Sound() const { return m_Sound; }
  float AttackValue() const { return m_AttackValue; }
  float ShootIntervalTime() const { return m_ShootIntervalTime; }
  std::int32_t AimType() const { return m_AimType; }
  std::int32_t Magazine() const { return m_Magazine; }
  std::int32_t VibrateValue() const { return m_VibrateValue; }
  float Sentivity() const { return m_Sentivity; }
  float Recoil() const { return m_Recoil; }
  float LensFov() const { return m_LensFov; }
  float ReloadTime() const { return m_ReloadTime; }
  float MASS() const { return m_MASS; }
  float FieldOfFire() const { return m_FieldOfFire; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // The order of these calls is the order in which a visitor meets the fields, so one that
  // consumes its input in sequence depends on it.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("GunName", self.m_GunName);
    visitor.Field("Sound", self.m_Sound);
    visitor.Field("AttackValue", self.m_AttackValue);
    visitor.Field("ShootIntervalTime", self.m_ShootIntervalTime);
    visitor.Field("AimType", self.m_AimType);
    visitor.Field("Magazine", self.m_Magazine);
    visitor.Field("VibrateValue", self.m_VibrateValue);
    // Labels reach the visitor exactly as spelled, so changing this one alters what a visitor
    // matching by label sees.
    visitor.Field("Sentivity", self.m_Sentivity);
    visitor.Field("Recoil", self.m_Recoil);
    visitor.Field("LensFov", self.m_LensFov);
    visitor.Field("ReloadTime", self.m_ReloadTime);
    visitor.Field("MASS", self.m_MASS);
    visitor.Field("FieldOfFire", self.m_FieldOfFire);
  }

  std::string m_GunName;
  // Numeric members start at zero, so a row that no visitor has filled reads 0 rather than an
  // undefined value.
  std::int32_t m_Sound = 0;
  float m_AttackValue = 0.0f;
  float m_ShootIntervalTime = 0.0f;
  std::int32_t m_AimType = 0;
  std::int32_t m_Magazine = 0;
  std::int32_t m_VibrateValue = 0;
  float m_Sentivity = 0.0f;
  float m_Recoil = 0.0f;
  float m_LensFov = 0.0f;
  float m_ReloadTime = 0.0f;
  float m_MASS = 0.0f;
  float m_FieldOfFire = 0.0f;
};

}  // namespace sniper::data
