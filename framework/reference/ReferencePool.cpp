/*
 * Returns objects to per-class buckets guarded by one mutex, which the header's templates share.
 */
#include "framework/reference/ReferencePool.h"

namespace sniper::framework {

std::mutex& ReferencePool::Mutex() {
  static std::mutex mutex;
  return mutex;
}

// Callers hold the mutex. An unknown type gets an empty bucket on first use.
ReferencePool::Bucket& ReferencePool::BucketOf(std::type_index type) {
  static std::unordered_map<std::type_index, Bucket> buckets;
  return buckets[type];
}

void ReferencePool::Release(IReference* reference) {
  SNIPER_ASSERT(reference != nullptr, "released a null reference");
  Bucket* bucket = nullptr;
  {
    std::lock_guard lock(Mutex());
    // The object's dynamic type selects the same bucket as Acquire's typeid(T). The pointer
    // outlives the lock because unordered_map keeps its elements in place when it grows.
    bucket = &BucketOf(typeid(*reference));
    SNIPER_ASSERT(bucket->inUse.count(reference) == 1, "released a reference that is not in use");
    bucket->inUse.erase(reference);
  }
  // Clear runs outside the lock: it may release references it holds.
  reference->Clear();
  std::lock_guard lock(Mutex());
  // Listed as free only after Clear, so no other thread can acquire a half-cleared object.
  bucket->free.push_back(reference);
}

bool ReferencePool::IsInUse(const IReference* reference) {
  std::lock_guard lock(Mutex());
  return BucketOf(typeid(*reference)).inUse.count(reference) == 1;
}

}  // namespace sniper::framework
