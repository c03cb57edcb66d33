/*
 * Makes the bullet logics, the base logics they derive from and the bullet tuning component known
 * to the factory and the scene-file registry, and tells the human target ports which logic shows
 * enemy shots. Each registration is preceded by a lookup, so calling it again adds nothing twice.
 */
#include "level/bullets/BulletEntities.h"

#include <typeindex>

#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/FieldReader.h"
#include "framework/entity/EntityLogicFactory.h"
#include "level/bullets/EnemyBulletEntity.h"
#include "level/bullets/PlayerBulletEntity.h"
#include "level/bullets/PlayerBulletSettings.h"
#include "targets/DataEntityLogic.h"
#include "targets/EntityLogicEx.h"
#include "targets/ports/HumanTargetPorts.h"

namespace sniper::level {

namespace {

// Skips the registration when either the type or the name is taken, so neither can end up
// registered twice.
template <typename T, typename Base>
void RegisterOnce(framework::EntityLogicFactory& factory, const char* name) {
  if (factory.Find(std::type_index(typeid(T))) == nullptr && factory.Find(name) == nullptr) {
    factory.Register<T, Base>(name);
  }
}

}  // namespace

void RegisterBulletEntities(framework::EntityLogicFactory& factory, engine::ComponentRegistry& components) {
  // Bases come before the logics derived from them, as each call names its base type.
  RegisterOnce<targets::DataEntityLogic, framework::EntityLogic>(factory, "DataEntityLogic");
  RegisterOnce<targets::EntityLogicEx, targets::DataEntityLogic>(factory, "EntityLogicEx");
  RegisterOnce<PlayerBulletEntity, targets::EntityLogicEx>(factory, "PlayerBulletEntity");
  RegisterOnce<EnemyBulletEntity, targets::EntityLogicEx>(factory, "EnemyBulletEntity");
  // The soldiers below the level show their shots with this logic.
  targets::ports::HumanTargetPorts::SetEnemyBulletLogic(&typeid(EnemyBulletEntity));
  if (components.Find("PlayerBulletSettings") == nullptr) {
    components.Register<PlayerBulletSettings>(
        "PlayerBulletSettings", [](PlayerBulletSettings& settings, engine::FieldReader& fields) {
          // The component's current value is the fallback, so a file may leave either field out.
          settings.m_FlySpeed = fields.GetFloat("m_FlySpeed", settings.m_FlySpeed);
          settings.m_ImpactDelay = fields.GetFloat("m_ImpactDelay", settings.m_ImpactDelay);
          // A speed of -5 is reported as an error and then read as 0.
          if (settings.m_FlySpeed < 0.0f) {
            fields.AddError("m_FlySpeed", "a bullet's speed is not negative");
            settings.m_FlySpeed = 0.0f;
          }
        });
  }
}

void RegisterBulletEntities(framework::EntityLogicFactory& factory) {
  RegisterBulletEntities(factory, engine::ComponentRegistry::Default());
}

}  // namespace sniper::level
