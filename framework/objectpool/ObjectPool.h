#pragma once

#include <string>
#include <vector>

#include "framework/objectpool/ObjectBase.h"

namespace sniper::framework {

// A single-spawn object pool: each object is either spawned (in use by one holder) or free.
// Spawn hands out the most recently freed object. Free objects beyond the capacity are released
// at once (the wrapper's Release, then back to the reference pool).
class ObjectPoolBase {
 public:
  ObjectPoolBase(std::string name, int capacity) : m_Name(std::move(name)), m_Capacity(capacity < 0 ? 0 : capacity) {}
  virtual ~ObjectPoolBase();
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

  const std::string& Name() const { return m_Name; }
  int Capacity() const { return m_Capacity; }
  void SetCapacity(int capacity);
  int Count() const { return static_cast<int>(m_Objects.size()); }
  int SpawnedCount() const;
  int FreeCount() const { return Count() - SpawnedCount(); }
  bool CanSpawn() const { return FreeCount() > 0; }

  // Takes a wrapper made by the caller (from the reference pool) into the pool.
  void Register(ObjectBase* object, bool spawned);
  // False (and one error line) for an object the pool does not hold or that is free already.
  bool Unspawn(ObjectBase* object);
  bool UnspawnTarget(const void* target);
  // Releases every object, spawned or not (shut-down).
  void ReleaseAll();

 protected:
  ObjectBase* SpawnBase();

 private:
  struct Entry {
    ObjectBase* object;
    bool spawned;
  };
  void ReleaseExtraFree();

  std::string m_Name;
  int m_Capacity;
  // Free objects are kept in the order they were freed; the last one is spawned first.
  std::vector<Entry> m_Objects;
};

template <typename T>
class ObjectPool final : public ObjectPoolBase {
 public:
  using ObjectPoolBase::ObjectPoolBase;
  // A free object, now spawned, or null when there is none.
  T* Spawn() { return static_cast<T*>(SpawnBase()); }
  void Register(T* object, bool spawned) { ObjectPoolBase::Register(object, spawned); }
  bool Unspawn(T* object) { return ObjectPoolBase::Unspawn(object); }
};

}  // namespace sniper::framework
