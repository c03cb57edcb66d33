/*
 * Looks pools up by linear search on the pair of exact type and name, so two pools may share a
 * name if their object types differ.
 */
#include "framework/objectpool/ObjectPoolManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace sniper::framework {

ObjectPoolBase* ObjectPoolManager::Find(std::type_index type, const std::string& name) const {
  for (const auto& entry : m_Pools) {
    if (entry.type == type && entry.pool->Name() == name) {
      return entry.pool.get();
    }
  }
  return nullptr;
}

bool ObjectPoolManager::Destroy(std::type_index type, const std::string& name) {
  auto it = std::find_if(m_Pools.begin(), m_Pools.end(),
                         [&](const Entry& e) { return e.type == type && e.pool->Name() == name; });
  if (it == m_Pools.end()) {
    return false;
  }
  // Erasing the entry deletes the pool, whose destructor releases its objects, spawned ones
  // included. Pointers to the pool that callers kept dangle afterwards.
  m_Pools.erase(it);
  return true;
}

void ObjectPoolManager::LogDuplicate(const std::string& name) {
  engine::log::Error("ObjectPoolManager: a pool named '{}' already exists", name);
}

}  // namespace sniper::framework
