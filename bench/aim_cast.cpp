#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "bench/LevelSizedScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

// The aim cast against the physics library's own sweep over the same colliders, side by side in
// one run: what the engine adds (syncing, the overlap at the muzzle, one hit per collider, the
// sort) is the ratio of the two.
namespace {

using namespace sniper;

constexpr float kRadius = 0.05f;
constexpr float kLength = 10000.0f;
const engine::Ray kAim{{0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

void BM_AimCast(benchmark::State& state) {
  engine::Layers::ResetToDefaults();
  engine::Scene scene("Level");
  engine::Random random(7);
  bench::AddLevelProps(scene, random, static_cast<int>(state.range(0)));
  engine::PhysicsWorld& physics = scene.GetPhysics();
  physics.Step(1.0f / 60.0f);
  std::size_t hits = 0;
  for (auto _ : state) {
    const std::vector<engine::RaycastHit> result = physics.SphereCastAll(kAim, kRadius, kLength);
    hits = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["colliders"] = static_cast<double>(physics.GetColliderCount());
}
BENCHMARK(BM_AimCast)->Arg(2000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// Every hit of the sweep, kept in a reused buffer.
struct KeepAll : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
    hits.push_back(result.m_hitFraction);
    return m_closestHitFraction;
  }
  std::vector<btScalar> hits;
};

// The same props as AddLevelProps (same seed, sizes and shapes), straight into a collision world.
void BM_RawSweep(benchmark::State& state) {
  engine::Layers::ResetToDefaults();
  engine::Scene scene("Level");
  engine::Random random(7);
  const int count = static_cast<int>(state.range(0));
  bench::AddLevelProps(scene, random, count);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  btBoxShape box(btVector3(1.5f, 1.5f, 1.5f));
  box.setMargin(0.04f);
  btSphereShape sphere(1.5f);
  btCapsuleShape capsule(0.5f, 0.8f);
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
    const glm::vec3 p = scene.GetRoot(i).GetPosition();
    auto object = std::make_unique<btCollisionObject>();
    btCollisionShape* shapes[] = {&box, &sphere, &capsule};
    object->setCollisionShape(shapes[i % 3]);
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(object.get());
    objects.push_back(std::move(object));
  }
  world.updateAabbs();
  const btSphereShape probe(kRadius);
  const btVector3 origin(kAim.origin.x, kAim.origin.y, kAim.origin.z);
  const btTransform from(btQuaternion::getIdentity(), origin);
  const btTransform to(btQuaternion::getIdentity(), origin + btVector3(0.0f, 0.0f, kLength));
  KeepAll collector;
  for (auto _ : state) {
    collector.hits.clear();
    collector.m_closestHitFraction = 1.0f;
    world.convexSweepTest(&probe, from, to, collector, 0.0f);
    benchmark::DoNotOptimize(collector.hits.data());
  }
  state.counters["hits"] = static_cast<double>(collector.hits.size());
  state.counters["colliders"] = static_cast<double>(objects.size());
  for (auto& object : objects) {
    world.removeCollisionObject(object.get());
  }
}
BENCHMARK(BM_RawSweep)->Arg(2000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
