/*
 * Owns pools of different object types in one list by storing them through their common base
 * together with the type they were created for. The templates turn T into a type_index, let the
 * untyped Find and Destroy do the work, and cast the result back. Callers get plain pointers that
 * stay owned here.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/objectpool/ObjectPool.h"

namespace sniper::framework {

// The object-pool component: pools by object type and name.
class ObjectPoolManager {
 public:
  ObjectPoolManager() = default;
  ObjectPoolManager(const ObjectPoolManager&) = delete;
  ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

  // Null (and one error line) when a pool of that type and name exists.
  template <typename T>
  ObjectPool<T>* CreateSingleSpawnObjectPool(const std::string& name, int capacity) {
    static_assert(std::is_base_of_v<ObjectBase, T>, "pooled objects derive from ObjectBase");
    if (Find(typeid(T), name) != nullptr) {
      LogDuplicate(name);
      return nullptr;
    }
    auto pool = std::make_unique<ObjectPool<T>>(name, capacity);
    ObjectPool<T>* raw = pool.get();
    // Growth of the vector moves the unique_ptr but not the pool, so the returned pointer stays
    // valid until the pool is destroyed.
    m_Pools.push_back(Entry{typeid(T), std::move(pool)});
    return raw;
  }
  template <typename T>
  ObjectPool<T>* GetObjectPool(const std::string& name) const {
    // The cast is sound because the entry was stored under the same typeid(T). A pool created for
    // a derived class is not found through its base class.
    return static_cast<ObjectPool<T>*>(Find(typeid(T), name));
  }
  template <typename T>
  bool HasObjectPool(const std::string& name) const {
    return Find(typeid(T), name) != nullptr;
  }
  // Releases every object of the pool.
  template <typename T>
  bool DestroyObjectPool(const std::string& name) {
    return Destroy(typeid(T), name);
  }
  int Count() const { return static_cast<int>(m_Pools.size()); }
  // Deletes the pools, and each one releases its objects on the way out.
  void Shutdown() { m_Pools.clear(); }

 private:
  struct Entry {
    std::type_index type;
    std::unique_ptr<ObjectPoolBase> pool;
  };
  ObjectPoolBase* Find(std::type_index type, const std::string& name) const;
  bool Destroy(std::type_index type, const std::string& name);
  static void LogDuplicate(const std::string& name);

  std::vector<Entry> m_Pools;
};

}  // namespace sniper::framework
