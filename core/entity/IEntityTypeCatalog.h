#pragma once

#include <optional>
#include <string_view>

namespace sniper::core {

// What the show helper needs of one entity type (a row of the entity table).
struct EntityTypeRecord {
  int id = 0;
  std::string_view assetName;
  std::string_view groupName;
};

// The entity types by id. The entity data registry of the data layer implements it and hands
// itself to EntityShowHelper while it is loaded.
class IEntityTypeCatalog {
 public:
  virtual ~IEntityTypeCatalog() = default;
  // None for an id without a row; the views stay valid while the catalogue is loaded.
  virtual std::optional<EntityTypeRecord> FindEntityType(int entityTypeId) const = 0;
};

}  // namespace sniper::core
