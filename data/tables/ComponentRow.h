/*
 * Describes one row of the Component table to the shared row code by listing its properties once,
 * in Fields. Both VisitFields overrides pass that list to a visitor, so text parsing, byte
 * parsing, byte writing and counting in the base class all follow one order. The accessors only
 * read; parsing fills the members through the mutable visit, and the id is kept in the base class.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A gun part: its kind, the guns it fits, models, cost and attribute contributions.
class ComponentRow final : public DataRowBase {
 public:
  // Reaches the error text for a line with too few cells, by way of RowClassName().
  static constexpr const char* kRowClassName = "ComponentRow";
  static constexpr const char* kTableName = "Component";
  // The 17 properties fill cells 2 to 18, so a text line needs 19 cells.
  static constexpr int kFirstPropertyCell = 2;

  const std::string& ComponentName() const { return m_ComponentName; }
  std::int32_t GunPart() const { return m_GunPart; }
  // The reference lasts as long as the row, and parsing the row again changes what it shows.
  const std::vector<std::int32_t>& ApplyToGunId() const { return m_ApplyToGunId; }
  const std::string& ModelPath() const { return m_ModelPath; }
  const std::string& UIIconPath() const { return m_UIIconPath; }
  std::int32_t UnlockType() const { return m_UnlockType; }
  std::int32_t Cost() const { return m_Cost; }
  std::int32_t Rank() const { return m_Rank; }
  std::int32_t PartSort() const { return m_PartSort; }
  bool IsEmpty() const { return m_IsEmpty; }
  float Recoil() const { return m_Recoil; }
  float LensFov() const { return m_LensFov; }
  float ReloadTime() const { return m_ReloadTime; }
  float MASS() const { return m_MASS; }
  float FieldOfFire() const { return m_FieldOfFire; }
  std::int32_t InteractionType() const { return m_InteractionType; }
  bool IsCanRefit() const { return m_IsCanRefit; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // Self is ComponentRow for reading and const ComponentRow for writing or counting, so one list
  // serves both visitor types.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    // The order of these calls is the data format: each call takes the next cell or the next
    // bytes, and the names serve only error messages. Swapping two fields of the same type would
    // load exchanged values without an error.
    visitor.Field("ComponentName", self.m_ComponentName);
    visitor.Field("GunPart", self.m_GunPart);
    visitor.Field("ApplyToGunId", self.m_ApplyToGunId);
    visitor.Field("ModelPath", self.m_ModelPath);
    visitor.Field("UIIconPath", self.m_UIIconPath);
    visitor.Field("UnlockType", self.m_UnlockType);
    visitor.Field("Cost", self.m_Cost);
    visitor.Field("Rank", self.m_Rank);
    visitor.Field("PartSort", self.m_PartSort);
    visitor.Field("IsEmpty", self.m_IsEmpty);
    visitor.Field("Recoil", self.m_Recoil);
    visitor.Field("LensFov", self.m_LensFov);
    visitor.Field("ReloadTime", self.m_ReloadTime);
    visitor.Field("MASS", self.m_MASS);
    visitor.Field("FieldOfFire", self.m_FieldOfFire);
    visitor.Field("InteractionType", self.m_InteractionType);
    visitor.Field("IsCanRefit", self.m_IsCanRefit);
  }

  std::string m_ComponentName;
  // Parsing stops storing at the first bad field, so the fields after it keep these starting
  // values in a new row.
  std::int32_t m_GunPart = 0;
  std::vector<std::int32_t> m_ApplyToGunId;
  std::string m_ModelPath;
  std::string m_UIIconPath;
  std::int32_t m_UnlockType = 0;
  std::int32_t m_Cost = 0;
  std::int32_t m_Rank = 0;
  std::int32_t m_PartSort = 0;
  bool m_IsEmpty = false;
  float m_Recoil = 0.0f;
  float m_LensFov = 0.0f;
  float m_ReloadTime = 0.0f;
  float m_MASS = 0.0f;
  float m_FieldOfFire = 0.0f;
  std::int32_t m_InteractionType = 0;
  bool m_IsCanRefit = false;
};

}  // namespace sniper::data
