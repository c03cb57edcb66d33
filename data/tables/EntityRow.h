/*
 * Holds three strings of one entity record and hands them by label to a visitor, which can fill
 * them or read them. The row's id is not among the visited fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// An entity type (id = EntityTypeId): its asset and entity group.
class EntityRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "EntityRow";
  // The key DataTableLoader looks up, case included; it must stay free of '_', where LoadDataTable
  // splits names.
  static constexpr const char* kTableName = "Entity";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& EnityName() const { return m_EnityName; }
  const std::string& AssetName() const { return m_AssetName; }
  const std::string& EntityGroup() const { return m_EntityGroup; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // Self is deduced as const or non-const, so one field list serves both visitors.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("EnityName", self.m_EnityName);
    visitor.Field("AssetName", self.m_AssetName);
    visitor.Field("EntityGroup", self.m_EntityGroup);
  }

  std::string m_EnityName;
  std::string m_AssetName;
  std::string m_EntityGroup;
};

}  // namespace sniper::data
