#pragma once

namespace sniper::engine {
class ComponentRegistry;
}
namespace sniper::framework {
class EntityLogicFactory;
}

namespace sniper::level {

// Registers the bullet logics with the factory ("PlayerBulletEntity" and "EnemyBulletEntity",
// based on EntityLogicEx, with the base chain if it is not there yet) and the bullet asset's
// "PlayerBulletSettings" component (fields "m_FlySpeed", "m_ImpactDelay") with the scene-file
// registry. Whatever is registered already is left as it is.
void RegisterBulletEntities(framework::EntityLogicFactory& factory, engine::ComponentRegistry& components);
// The same with the default scene-file registry.
void RegisterBulletEntities(framework::EntityLogicFactory& factory);

}  // namespace sniper::level
