#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Assert.h"

namespace sniper::framework {

// Anything the reference pool hands out. Clear restores the object's empty values.
class IReference {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

// The reference pool owns every object it ever created, for the life of the process: a holder
// that outlives a release still points at a live (cleared, perhaps reused) object, never at
// freed memory. Release of an object twice, or of one the pool did not make, is a programming error.
class ReferencePool {
 public:
  template <typename T>
  static T* Acquire() {
    static_assert(std::is_base_of_v<IReference, T>, "pooled types derive from IReference");
    std::lock_guard lock(Mutex());
    Bucket& bucket = BucketOf(typeid(T));
    ++bucket.acquireCount;
    if (!bucket.free.empty()) {
      IReference* ref = bucket.free.back();
      bucket.free.pop_back();
      bucket.inUse.emplace(ref, true);
      return static_cast<T*>(ref);
    }
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    bucket.all.push_back(std::move(owned));
    bucket.inUse.emplace(raw, true);
    return raw;
  }

  // Calls Clear and keeps the object for the next Acquire of its class.
  static void Release(IReference* reference);

  template <typename T>
  static int UnusedCount() {
    std::lock_guard lock(Mutex());
    return static_cast<int>(BucketOf(typeid(T)).free.size());
  }
  template <typename T>
  static int UsingCount() {
    std::lock_guard lock(Mutex());
    return static_cast<int>(BucketOf(typeid(T)).inUse.size());
  }
  template <typename T>
  static int AcquireCount() {
    std::lock_guard lock(Mutex());
    return BucketOf(typeid(T)).acquireCount;
  }
  static bool IsInUse(const IReference* reference);

 private:
  struct Bucket {
    std::vector<std::unique_ptr<IReference>> all;
    std::vector<IReference*> free;
    std::unordered_map<const IReference*, bool> inUse;
    int acquireCount = 0;
  };
  static std::mutex& Mutex();
  static Bucket& BucketOf(std::type_index type);
};

}  // namespace sniper::framework
