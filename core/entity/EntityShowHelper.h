#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace sniper::framework {
class EntityManager;
}

namespace sniper::core {

class EntityShowData;
class IEntityTypeCatalog;

// Serial ids for every entity the game shows, and the show of an entity by its type id.
class EntityShowHelper {
 public:
  static constexpr int kLoadPriority = 60;

  // -1, -2, -3, ... for the whole run, whichever tracker asks; never reset, never reused.
  static int NextSerialId();

  // Set by the entity data registry while it is loaded; null when none.
  static void SetEntityTypeCatalog(const IEntityTypeCatalog* catalog) { s_Catalog = catalog; }
  static const IEntityTypeCatalog* GetEntityTypeCatalog() { return s_Catalog; }

  // Entity asset names are authored as paths below the assets folder, which is also where the
  // entity asset loader looks: the path is the name.
  static std::string EntityAssetPath(std::string_view assetName) { return std::string(assetName); }

  // Asks the entity manager to show the entity of the type's row, at load priority 60, with the
  // show data as user data (as EntityShowData*). A type without a row (or no catalogue) logs one
  // error, shows nothing and returns false; a missing group logs one error and the manager then
  // refuses too. True when the manager took the request.
  static bool ShowEntityById(framework::EntityManager& entities, int serialId, int entityTypeId,
                             const std::type_info& logicType, EntityShowData* showData);

 private:
  static inline int s_SerialId = 0;
  static inline const IEntityTypeCatalog* s_Catalog = nullptr;
};

// The same show with the logic type as a type parameter.
struct EntityComponentExtensions {
  template <typename TLogic>
  static bool ShowEntity(framework::EntityManager& entities, int serialId, int entityTypeId, EntityShowData* showData) {
    return EntityShowHelper::ShowEntityById(entities, serialId, entityTypeId, typeid(TLogic), showData);
  }
};

}  // namespace sniper::core
