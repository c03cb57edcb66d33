/*
 * Turns an entity type id into a show request: the catalogue row supplies the asset and group
 * names for the entity manager. The show data is only passed along, so after a false return it is
 * still the caller's to release.
 */
#include "core/entity/EntityShowHelper.h"

#include <any>

#include "core/entity/EntityShowData.h"
#include "core/entity/IEntityTypeCatalog.h"
#include "core/utility/GameLog.h"
#include "framework/entity/EntityManager.h"

namespace sniper::core {

// Decremented before it is returned, so 0 is not the first id.
int EntityShowHelper::NextSerialId() { return --s_SerialId; }

bool EntityShowHelper::ShowEntityById(framework::EntityManager& entities, int serialId, int entityTypeId,
                                      const std::type_info& logicType, EntityShowData* showData) {
  const std::optional<EntityTypeRecord> row =
      s_Catalog != nullptr ? s_Catalog->FindEntityType(entityTypeId) : std::nullopt;
  if (!row.has_value()) {
    GameLog::Error("EntityShowHelper: no entity row for entity type id {}", entityTypeId);
    return false;
  }
  if (!entities.HasEntityGroup(row->groupName)) {
    GameLog::Error("EntityShowHelper: no entity group '{}'", row->groupName);
  }
  std::any userData;
  // Null data leaves the any empty rather than holding a null pointer.
  if (showData != nullptr) {
    userData = showData;
  }
  return entities.ShowEntity(serialId, logicType, EntityAssetPath(row->assetName), row->groupName, kLoadPriority,
                             std::move(userData));
}

}  // namespace sniper::core
