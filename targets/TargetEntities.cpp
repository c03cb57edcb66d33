/*
 * Fills the entity factory with the target logic classes, from the base of the chain downwards,
 * then lets the destructible, human, hostage and vehicle groups add their own. Lookups go by C++
 * type, not by name.
 */
#include "targets/TargetEntities.h"

#include <typeindex>

#include "framework/entity/EntityLogicFactory.h"
#include "targets/DataEntityLogic.h"
#include "targets/EntityLogicEx.h"
#include "targets/PlainTargetEntity.h"
#include "targets/TargetableEntity.h"
#include "targets/destructibles/DestructibleAssets.h"
#include "targets/hostage/HostageAssets.h"
#include "targets/human/HumanTargetAssets.h"
#include "targets/vehicles/VehicleAssets.h"

namespace sniper::targets {

namespace {

// Base is recorded with T as its parent class, so it must be the class T really derives from.
template <typename T, typename Base>
void RegisterOnce(framework::EntityLogicFactory& factory, const char* name) {
  if (factory.Find(std::type_index(typeid(T))) == nullptr) {
    factory.Register<T, Base>(name);
  }
}

}  // namespace

void RegisterTargetEntities(framework::EntityLogicFactory& factory) {
  RegisterOnce<DataEntityLogic, framework::EntityLogic>(factory, "DataEntityLogic");
  RegisterOnce<EntityLogicEx, DataEntityLogic>(factory, "EntityLogicEx");
  // Added as a bare entry rather than through RegisterOnce: the empty last field gives the factory
  // no way to make one, while the type and its base are still known to it.
  if (factory.Find(std::type_index(typeid(TargetableEntity))) == nullptr) {
    factory.Add(framework::EntityLogicFactory::Entry{"TargetableEntity", std::type_index(typeid(TargetableEntity)),
                                                     std::type_index(typeid(EntityLogicEx)), {}});
  }
  RegisterOnce<PlainTargetEntity, TargetableEntity>(factory, "PlainTargetEntity");
  RegisterDestructibleEntities(factory);
  RegisterHumanTargetEntities(factory);
  RegisterHostageEntities(factory);
  RegisterVehicleEntities(factory);
}

}  // namespace sniper::targets
