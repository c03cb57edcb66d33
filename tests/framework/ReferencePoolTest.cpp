/*
 * Checks the cycle of Acquire, Clear on Release, and reuse, plus the counters kept per type. The
 * pool is reached through static functions and its state outlasts a test, so counts are compared
 * with a baseline taken first instead of with fixed numbers.
 */
#include <gtest/gtest.h>

#include "engine/base/Assert.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::framework {
namespace {

// Clear leaves the clears counter running, so it also shows how often a reused object was cleared.
struct PooledThing : IReference {
  int value = 0;
  int clears = 0;
  void Clear() override {
    value = 0;
    ++clears;
  }
};

// Never acquired, so an instance is foreign to the pool.
struct NeverPooled : IReference {
  void Clear() override {}
};

}  // namespace

TEST(ReferencePool, ReleaseClearsOnceAndTheNextAcquireReusesTheObject) {
  PooledThing* first = ReferencePool::Acquire<PooledThing>();
  first->value = 7;
  const int clears = first->clears;  // the object may be a reused one
  const int unusedBefore = ReferencePool::UnusedCount<PooledThing>();
  ReferencePool::Release(first);
  // The object stays alive inside the pool, which is why it can still be read here.
  EXPECT_EQ(first->clears, clears + 1);
  EXPECT_EQ(first->value, 0);
  EXPECT_FALSE(ReferencePool::IsInUse(first));
  EXPECT_EQ(ReferencePool::UnusedCount<PooledThing>(), unusedBefore + 1);

  PooledThing* again = ReferencePool::Acquire<PooledThing>();
  EXPECT_EQ(again, first);
  EXPECT_TRUE(ReferencePool::IsInUse(again));
  // Unchanged since the release: clearing belongs to Release, and Acquire doesn't repeat it.
  EXPECT_EQ(again->clears, clears + 1);
  ReferencePool::Release(again);
  EXPECT_EQ(first->clears, clears + 2);
}

TEST(ReferencePool, CountsObjectsInUse) {
  const int using0 = ReferencePool::UsingCount<PooledThing>();
  const int acquired0 = ReferencePool::AcquireCount<PooledThing>();
  PooledThing* a = ReferencePool::Acquire<PooledThing>();
  PooledThing* b = ReferencePool::Acquire<PooledThing>();
  EXPECT_NE(a, b);
  EXPECT_EQ(ReferencePool::UsingCount<PooledThing>(), using0 + 2);
  EXPECT_EQ(ReferencePool::AcquireCount<PooledThing>(), acquired0 + 2);
  ReferencePool::Release(a);
  ReferencePool::Release(b);
  EXPECT_EQ(ReferencePool::UsingCount<PooledThing>(), using0);
}

TEST(ReferencePool, DoubleReleaseAndForeignObjectsAreProgrammingErrors) {
  PooledThing* thing = ReferencePool::Acquire<PooledThing>();
  ReferencePool::Release(thing);
  EXPECT_THROW(ReferencePool::Release(thing), engine::AssertionFailure);
  NeverPooled local;
  // An object on the stack must be refused, or a later Acquire could hand out memory that no
  // longer exists.
  EXPECT_THROW(ReferencePool::Release(&local), engine::AssertionFailure);
  EXPECT_THROW(ReferencePool::Release(nullptr), engine::AssertionFailure);
}

}  // namespace sniper::framework
