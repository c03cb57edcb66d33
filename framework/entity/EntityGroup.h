#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace sniper::framework {

class Entity;

// A named group of entities (Player, Gun, Target, Effect, Bullet, Tip). It keeps the ids of its
// shown entities in show order, and up to InstanceCapacity hidden instances for reuse; beyond that
// the oldest hidden instance is recycled.
class EntityGroup {
 public:
  EntityGroup(std::string name, int instanceCapacity, engine::ObjectHandle root)
      : m_Name(std::move(name)), m_InstanceCapacity(instanceCapacity), m_Root(root) {}
  EntityGroup(const EntityGroup&) = delete;
  EntityGroup& operator=(const EntityGroup&) = delete;
  ~EntityGroup();

  const std::string& GetName() const { return m_Name; }
  int GetInstanceCapacity() const { return m_InstanceCapacity; }
  int GetEntityCount() const { return static_cast<int>(m_ShownIds.size()); }
  bool HasEntity(int id) const;
  const std::vector<int>& GetEntityIds() const { return m_ShownIds; }
  int GetHiddenInstanceCount() const { return static_cast<int>(m_Hidden.size()); }
  // The object every instance of the group sits under while it has no parent entity.
  engine::ObjectHandle GetRoot() const { return m_Root; }

 private:
  friend class EntityManager;

  std::string m_Name;
  int m_InstanceCapacity;
  engine::ObjectHandle m_Root;
  std::vector<int> m_ShownIds;
  // Oldest first.
  std::deque<std::unique_ptr<Entity>> m_Hidden;
};

}  // namespace sniper::framework
