#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Handle.h"

namespace sniper::engine {
class GameObject;
class Transform;
}  // namespace sniper::engine

namespace sniper::framework {

class EntityGroup;
class EntityLogic;

// One instance of an entity asset: its scene object and its logic. Owned by the entity manager;
// a hidden instance is kept by its group and may come back under a new id, so refer to an entity
// across frames by its id (EntityManager::GetEntity), never by a kept pointer.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  ~Entity();

  // The serial id of the current (or last) show.
  int GetId() const { return m_Id; }
  const std::string& GetEntityAssetName() const { return m_AssetPath; }
  EntityGroup& GetEntityGroup() const { return *m_Group; }
  EntityLogic& GetLogic() const { return *m_Logic; }
  // The logic's own class (the requested logic type or a class derived from it).
  std::type_index GetLogicType() const { return m_LogicType; }
  // Null once the scene object is gone.
  engine::GameObject* GetGameObject() const { return m_Object.Get(); }
  engine::ObjectHandle GetObjectHandle() const { return m_Object; }
  // The scene object's transform; the entity must have its object.
  engine::Transform& GetTransform() const;

 private:
  friend class EntityManager;
  Entity(std::string assetPath, EntityGroup& group, std::unique_ptr<EntityLogic> logic, std::type_index logicType,
         engine::ObjectHandle object);

  int m_Id = 0;
  std::string m_AssetPath;
  EntityGroup* m_Group;
  std::unique_ptr<EntityLogic> m_Logic;
  std::type_index m_LogicType;
  engine::ObjectHandle m_Object;
  bool m_Initialized = false;
};

}  // namespace sniper::framework
