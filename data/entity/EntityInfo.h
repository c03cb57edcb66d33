#pragma once

#include <cstdint>
#include <string>

#include "data/tables/EntityRow.h"

namespace sniper::data {

// One entity type: a read-only view of its entity row, valid while the entity table is loaded.
class EntityInfo {
 public:
  explicit EntityInfo(const EntityRow& row) : m_Row(&row) {}

  std::int32_t GetId() const { return m_Row->Id(); }
  const std::string& GetEntityName() const { return m_Row->EnityName(); }
  const std::string& GetAssetName() const { return m_Row->AssetName(); }
  const std::string& GetEntityGroup() const { return m_Row->EntityGroup(); }
  const EntityRow& GetRow() const { return *m_Row; }

 private:
  const EntityRow* m_Row;
};

}  // namespace sniper::data
