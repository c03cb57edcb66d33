#include "level/LevelEntities.h"

#include "framework/entity/EntityLogicFactory.h"
#include "level/StandInPlayerEntity.h"

namespace sniper::level {

void RegisterLevelEntities(framework::EntityLogicFactory& factory) {
  if (factory.Find(std::type_index(typeid(StandInPlayerEntity))) == nullptr) {
    factory.Register<StandInPlayerEntity>(StandInPlayerEntity::kLogicName);
  }
}

}  // namespace sniper::level
