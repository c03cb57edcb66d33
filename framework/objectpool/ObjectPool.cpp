/*
 * Holds a pool's entries in one vector, free and spawned mixed, and uses position as the record of
 * freeing order. Unspawn moves an entry to the back, SpawnBase searches from the back and moves
 * its find to the front, and ReleaseExtraFree searches from the front. Registering a free object,
 * unspawning and lowering the capacity all end in that trimming step.
 */
#include "framework/objectpool/ObjectPool.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"

namespace sniper::framework {

ObjectPoolBase::~ObjectPoolBase() { ReleaseAll(); }

void ObjectPoolBase::SetCapacity(int capacity) {
  m_Capacity = capacity < 0 ? 0 : capacity;
  ReleaseExtraFree();
}

int ObjectPoolBase::SpawnedCount() const {
  return static_cast<int>(std::count_if(m_Objects.begin(), m_Objects.end(), [](const Entry& e) { return e.spawned; }));
}

void ObjectPoolBase::Register(ObjectBase* object, bool spawned) {
  SNIPER_ASSERT(object != nullptr, "registered a null pooled object");
  SNIPER_ASSERT(std::none_of(m_Objects.begin(), m_Objects.end(), [object](const Entry& e) { return e.object == object; }),
                "registered a pooled object twice");
  m_Objects.push_back(Entry{object, spawned});
  if (spawned) {
    object->OnSpawn();
  } else {
    // With capacity 0 the object just registered is itself released before this returns.
    ReleaseExtraFree();
  }
}

ObjectBase* ObjectPoolBase::SpawnBase() {
  for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) {
    if (!it->spawned) {
      // Copied because the erase invalidates the iterator and shifts the elements behind it.
      Entry entry = *it;
      // Spawned objects go to the front so the free ones keep their freeing order at the back.
      m_Objects.erase(std::next(it).base());
      entry.spawned = true;
      m_Objects.insert(m_Objects.begin(), entry);
      entry.object->OnSpawn();
      return entry.object;
    }
  }
  return nullptr;
}

bool ObjectPoolBase::Unspawn(ObjectBase* object) {
  auto it = std::find_if(m_Objects.begin(), m_Objects.end(), [object](const Entry& e) { return e.object == object; });
  if (object == nullptr || it == m_Objects.end() || !it->spawned) {
    engine::log::Error("ObjectPool '{}': unspawn of an object that is not spawned from it", m_Name);
    return false;
  }
  Entry entry = *it;
  m_Objects.erase(it);
  entry.spawned = false;
  m_Objects.push_back(entry);
  // Runs before the trimming, which may release this very object when the capacity is 0.
  entry.object->OnUnspawn();
  ReleaseExtraFree();
  return true;
}

bool ObjectPoolBase::UnspawnTarget(const void* target) {
  // Free entries keep their target, so they are skipped here to find the wrapper that is in use.
  auto it = std::find_if(m_Objects.begin(), m_Objects.end(),
                         [target](const Entry& e) { return e.spawned && e.object->GetTarget() == target; });
  if (it == m_Objects.end()) {
    engine::log::Error("ObjectPool '{}': unspawn of a target that is not spawned from it", m_Name);
    return false;
  }
  return Unspawn(it->object);
}

void ObjectPoolBase::ReleaseExtraFree() {
  // The oldest free objects go first.
  while (FreeCount() > m_Capacity) {
    auto it = std::find_if(m_Objects.begin(), m_Objects.end(), [](const Entry& e) { return !e.spawned; });
    ObjectBase* object = it->object;
    m_Objects.erase(it);
    // The wrapper's Release must come first, since ReferencePool::Release calls Clear, which nulls
    // the target.
    object->Release(false);
    ReferencePool::Release(object);
  }
}

void ObjectPoolBase::ReleaseAll() {
  std::vector<Entry> objects;
  // Emptying the member first makes a second call, such as the destructor's after an explicit one,
  // find nothing to release. Spawned objects get no OnUnspawn here.
  objects.swap(m_Objects);
  for (const Entry& entry : objects) {
    entry.object->Release(true);
    ReferencePool::Release(entry.object);
  }
}

}  // namespace sniper::framework
