/*
 * Tells how one screen is opened: which asset it uses, which group it joins and two rules, all
 * filled through Fields and read through const getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A screen (id = UIFormId): its asset, screen group and opening rules.
class UIFormRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "UIFormRow";
  static constexpr const char* kTableName = "UIForm";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& AssetName() const { return m_AssetName; }
  const std::string& UIGroupName() const { return m_UIGroupName; }
  // Returns the stored flag only; keeping to one instance is up to the code that opens the screen.
  bool AllowMultiInstance() const { return m_AllowMultiInstance; }
  bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("AssetName", self.m_AssetName);
    visitor.Field("UIGroupName", self.m_UIGroupName);
    // Both rules are plain flags in neighbouring columns, so the compiler would not notice if
    // their order were exchanged.
    visitor.Field("AllowMultiInstance", self.m_AllowMultiInstance);
    visitor.Field("PauseCoveredUIForm", self.m_PauseCoveredUIForm);
  }

  std::string m_AssetName;
  std::string m_UIGroupName;
  // Both rules start false until a visitor fills the row.
  bool m_AllowMultiInstance = false;
  bool m_PauseCoveredUIForm = false;
};

}  // namespace sniper::data
