/*
 * Holds the parts of Entity, EntityLogic and EntityGroup that need each other's full definitions.
 * An entity owns its logic but reaches its scene object through a handle, which can turn null
 * while the entity lives on.
 */
#include "framework/entity/Entity.h"

#include "engine/base/Assert.h"
#include "engine/scene/GameObject.h"
#include "framework/entity/EntityGroup.h"
#include "framework/entity/EntityLogic.h"

namespace sniper::framework {

Entity::Entity(std::string assetPath, EntityGroup& group, std::unique_ptr<EntityLogic> logic,
               std::type_index logicType, engine::ObjectHandle object)
    : m_AssetPath(std::move(assetPath)),
      m_Group(&group),
      m_Logic(std::move(logic)),
      m_LogicType(logicType),
      m_Object(object) {}

// Defined here because the unique_ptr needs the complete EntityLogic to delete it, and the header
// only declares that class.
Entity::~Entity() = default;

engine::Transform& Entity::GetTransform() const {
  engine::GameObject* object = m_Object.Get();
  SNIPER_ASSERT(object != nullptr, "entity without its scene object");
  return object->GetTransform();
}

// A logic without an entity reports id 0.
int EntityLogic::GetEntityId() const { return m_Entity != nullptr ? m_Entity->GetId() : 0; }

engine::GameObject* EntityLogic::GetGameObject() const {
  return m_Entity != nullptr ? m_Entity->GetGameObject() : nullptr;
}

EntityGroup::~EntityGroup() = default;

// A linear search over the shown ids.
bool EntityGroup::HasEntity(int id) const {
  for (int shown : m_ShownIds) {
    if (shown == id) {
      return true;
    }
  }
  return false;
}

}  // namespace sniper::framework
