/*
 * Follows wrappers through a single-spawn pool: created from ReferencePool, registered as spawned
 * or free, handed out, given back, and released when free ones exceed the capacity or the pool is
 * destroyed. The fake scene objects record what a release did to them, so the tests can tell a
 * pooled wrapper from a released one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/objectpool/ObjectPoolManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// Stands in for a scene object that a wrapper owns; the scene may destroy it on its own.
struct FakeSceneObject {
  // Set to false by the wrapper's Release, or by a test that plays the scene destroying the object
  // first.
  bool exists = true;
  int destroyed = 0;
};

// Counts the pool's callbacks and, on Release, destroys its icon unless that is already gone.
class IconPoolObject : public ObjectBase {
 public:
  // The icon is stored after Acquire because the wrapper may be a reused one. The base receives
  // the same pointer that UnspawnTarget is later given.
  static IconPoolObject* Create(FakeSceneObject* icon) {
    auto* wrapper = ReferencePool::Acquire<IconPoolObject>();
    wrapper->Initialize(icon);
    wrapper->m_Icon = icon;
    return wrapper;
  }
  void OnSpawn() override { ++spawns; }
  void OnUnspawn() override { ++unspawns; }
  void Release(bool /*isShutdown*/) override {
    if (m_Icon != nullptr && m_Icon->exists) {
      m_Icon->exists = false;
      ++m_Icon->destroyed;
    }
  }
  // Runs when the wrapper goes back to ReferencePool; without the resets its next user would start
  // with old counts and an old icon.
  void Clear() override {
    ObjectBase::Clear();
    m_Icon = nullptr;
    spawns = 0;
    unspawns = 0;
  }
  int spawns = 0;
  int unspawns = 0;

 private:
  FakeSceneObject* m_Icon = nullptr;
};

}  // namespace

TEST(ObjectPool, SpawnGivesNoneUntilSomethingIsFreeThenTheLastFreed) {
  ObjectPoolManager pools;
  ObjectPool<IconPoolObject>* pool = pools.CreateSingleSpawnObjectPool<IconPoolObject>("Icons", 4);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->Spawn(), nullptr);
  FakeSceneObject a, b;
  IconPoolObject* wa = IconPoolObject::Create(&a);
  IconPoolObject* wb = IconPoolObject::Create(&b);
  pool->Register(wa, true);
  pool->Register(wb, true);
  EXPECT_EQ(pool->SpawnedCount(), 2);
  EXPECT_EQ(pool->Spawn(), nullptr);
  EXPECT_TRUE(pool->Unspawn(wa));
  EXPECT_TRUE(pool->Unspawn(wb));
  EXPECT_EQ(pool->FreeCount(), 2);
  // The last one freed comes out first: wb was given back after wa.
  IconPoolObject* next = pool->Spawn();
  EXPECT_EQ(next, wb);
  // One spawn came from registering it as spawned, the other from Spawn.
  EXPECT_EQ(wb->spawns, 2);
  EXPECT_EQ(pool->Spawn(), wa);
  EXPECT_EQ(pool->Spawn(), nullptr);
}

TEST(ObjectPool, FreeObjectsBeyondTheCapacityAreReleasedAndTheirObjectsDestroyed) {
  ObjectPoolManager pools;
  auto* pool = pools.CreateSingleSpawnObjectPool<IconPoolObject>("Icons", 1);
  FakeSceneObject a, b, c;
  IconPoolObject* wa = IconPoolObject::Create(&a);
  IconPoolObject* wb = IconPoolObject::Create(&b);
  IconPoolObject* wc = IconPoolObject::Create(&c);
  pool->Register(wa, true);
  pool->Register(wb, true);
  pool->Register(wc, true);
  pool->Unspawn(wa);
  EXPECT_TRUE(a.exists);
  pool->Unspawn(wb);  // two free, capacity one: the oldest free goes
  EXPECT_FALSE(a.exists);
  EXPECT_EQ(a.destroyed, 1);
  EXPECT_FALSE(ReferencePool::IsInUse(wa));
  EXPECT_TRUE(b.exists);
  // An object the scene already destroyed is not destroyed again.
  c.exists = false;
  // Two are free again, so wb, now the oldest, is released and wc stays as the one pooled wrapper.
  pool->Unspawn(wc);
  EXPECT_EQ(b.destroyed, 1);
  EXPECT_EQ(c.destroyed, 0);
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_EQ(pool->Spawn(), wc);
}

TEST(ObjectPool, MisuseIsReported) {
  test::LogCapture capture;
  ObjectPoolManager pools;
  auto* pool = pools.CreateSingleSpawnObjectPool<IconPoolObject>("Icons", 2);
  EXPECT_EQ(pools.CreateSingleSpawnObjectPool<IconPoolObject>("Icons", 2), nullptr);
  FakeSceneObject a;
  IconPoolObject* wa = IconPoolObject::Create(&a);
  EXPECT_FALSE(pool->Unspawn(wa));  // not in the pool
  pool->Register(wa, false);
  EXPECT_FALSE(pool->Unspawn(wa));  // free already
  EXPECT_FALSE(pool->UnspawnTarget(&a));
  // The four are the repeated pool name, the unregistered wrapper, and the two attempts to give
  // back a free one.
  EXPECT_EQ(capture.ErrorCount(), 4);
  // Registering twice throws instead of logging, and wa can still be spawned afterwards.
  EXPECT_THROW(pool->Register(wa, true), engine::AssertionFailure);
  EXPECT_EQ(pool->Spawn(), wa);
  EXPECT_TRUE(pool->UnspawnTarget(&a));
}

TEST(ObjectPool, DestroyingThePoolReleasesEverything) {
  // The icons live outside the manager's scope because releasing the wrappers writes to them and
  // the checks read them afterwards.
  FakeSceneObject a, b;
  IconPoolObject* wa = IconPoolObject::Create(&a);
  IconPoolObject* wb = IconPoolObject::Create(&b);
  {
    ObjectPoolManager pools;
    auto* pool = pools.CreateSingleSpawnObjectPool<IconPoolObject>("Icons", 4);
    pool->Register(wa, true);
    pool->Register(wb, false);
    EXPECT_TRUE(pools.HasObjectPool<IconPoolObject>("Icons"));
    EXPECT_TRUE(pools.DestroyObjectPool<IconPoolObject>("Icons"));
    EXPECT_FALSE(pools.HasObjectPool<IconPoolObject>("Icons"));
  }
  EXPECT_FALSE(a.exists);
  EXPECT_FALSE(b.exists);
  EXPECT_FALSE(ReferencePool::IsInUse(wa));
}

}  // namespace sniper::framework
