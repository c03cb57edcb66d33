#pragma once

#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "core/entity/IEntityTypeCatalog.h"
#include "data/entity/EntityInfo.h"
#include "data/modules/GameDataModule.h"

namespace sniper::data {

// The entity table's rows by entity type id. While loaded it is the show helper's entity-type
// catalogue.
class EntityDataRegistry final : public GameDataModule, public core::IEntityTypeCatalog {
 public:
  EntityDataRegistry() = default;
  ~EntityDataRegistry() override;

  // None when the id has no row or the module is not loaded; nothing is logged (the caller logs).
  const EntityInfo* GetEntityData(std::int32_t entityTypeId) const;
  int Count() const { return static_cast<int>(m_Entities.size()); }
  bool IsLoaded() const { return m_Loaded; }

  std::optional<core::EntityTypeRecord> FindEntityType(int entityTypeId) const override;

 protected:
  // Throws std::runtime_error when the entity table is not in the table store.
  void OnLoad() override;
  void OnUnload() override;

 private:
  std::unordered_map<std::int32_t, EntityInfo> m_Entities;
  bool m_Loaded = false;
};

}  // namespace sniper::data
