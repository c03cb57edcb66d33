/*
 * Indexes the entity table by type id and offers that index to the show helper as its catalogue.
 * The entries point into the table's rows, so the index may exist only while the table does;
 * loading fills it before publishing, and unloading withdraws and clears it before destroying the
 * table.
 */
#include "data/entity/EntityDataRegistry.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/entity/EntityShowHelper.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

EntityDataRegistry::~EntityDataRegistry() {
  // Withdraws only its own registration; a catalogue set by another object stays in place.
  if (core::EntityShowHelper::GetEntityTypeCatalog() == this) {
    core::EntityShowHelper::SetEntityTypeCatalog(nullptr);
  }
}

void EntityDataRegistry::OnLoad() {
  framework::DataTableManager* tables = core::GameManager::DataTable();
  const framework::DataTable<EntityRow>* table = tables != nullptr ? tables->GetDataTable<EntityRow>() : nullptr;
  if (table == nullptr) {
    // Thrown before any member changes, so a failed load neither marks the module loaded nor
    // publishes it.
    throw std::runtime_error("EntityDataRegistry: the entity table (EntityRow) is not loaded");
  }
  m_Entities.clear();
  for (const EntityRow& row : *table) {
    m_Entities.insert_or_assign(row.Id(), EntityInfo(row));
  }
  m_Loaded = true;
  core::EntityShowHelper::SetEntityTypeCatalog(this);
}

void EntityDataRegistry::OnUnload() {
  if (core::EntityShowHelper::GetEntityTypeCatalog() == this) {
    core::EntityShowHelper::SetEntityTypeCatalog(nullptr);
  }
  // Cleared before the table is destroyed, or the entries would be left pointing at freed rows.
  m_Entities.clear();
  m_Loaded = false;
  if (framework::DataTableManager* tables = core::GameManager::DataTable()) {
    tables->DestroyDataTable<EntityRow>();
  }
}

// The pointer refers to the map's own entry and must not be kept past an unload or a new load.
const EntityInfo* EntityDataRegistry::GetEntityData(std::int32_t entityTypeId) const {
  const auto it = m_Entities.find(entityTypeId);
  return it == m_Entities.end() ? nullptr : &it->second;
}

std::optional<core::EntityTypeRecord> EntityDataRegistry::FindEntityType(int entityTypeId) const {
  const EntityInfo* info = GetEntityData(entityTypeId);
  if (info == nullptr) {
    return std::nullopt;
  }
  return core::EntityTypeRecord{info->GetId(), info->GetAssetName(), info->GetEntityGroup()};
}

}  // namespace sniper::data
