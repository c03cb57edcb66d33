#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"

namespace {

using namespace sniper::engine;

// The aim cast of a busy level: a 0.05 sphere along 10000 units through 5000 scattered colliders.
void BM_SphereCastAllAmong5000Colliders(benchmark::State& state) {
  Scene scene;
  Random random(7);
  for (int i = 0; i < 5000; ++i) {
    GameObject& object = scene.CreateObject("Prop");
    object.GetTransform().SetPosition({random.Range(-200.0f, 200.0f), random.Range(0.0f, 20.0f), random.Range(0.0f, 400.0f)});
    switch (i % 3) {
      case 0: object.AddComponent<BoxCollider>().SetSize({2, 2, 2}); break;
      case 1: object.AddComponent<SphereCollider>().SetRadius(1.0f); break;
      default: object.AddComponent<CapsuleCollider>().SetHeight(1.8f); break;
    }
  }
  // Put a line of targets on the aim so every cast has hits to keep and sort.
  for (int i = 0; i < 20; ++i) {
    GameObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition({0, 5, 10.0f + 15.0f * static_cast<float>(i)});
    target.AddComponent<CapsuleCollider>().SetHeight(1.8f);
  }
  PhysicsWorld& physics = scene.GetPhysics();
  const Ray ray({0, 5, -1}, {0, 0, 1});
  std::size_t hits = 0;
  for (auto _ : state) {
    const auto result = physics.SphereCastAll(ray, 0.05f, 10000.0f);
    hits = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SphereCastAllAmong5000Colliders)->Unit(benchmark::kMicrosecond);

// One fixed step with 200 dynamic bodies falling into a heap on the ground.
void BM_PhysicsStep200Bodies(benchmark::State& state) {
  Scene scene;
  GameObject& ground = scene.CreateObject("Ground");
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
  Random random(3);
  for (int i = 0; i < 200; ++i) {
    GameObject& object = scene.CreateObject("Debris");
    object.GetTransform().SetPosition({random.Range(-5.0f, 5.0f), random.Range(1.0f, 30.0f), random.Range(-5.0f, 5.0f)});
    if (i % 2 == 0) {
      object.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    } else {
      object.AddComponent<SphereCollider>().SetRadius(0.3f);
    }
    object.AddComponent<Rigidbody>();
  }
  PhysicsWorld& physics = scene.GetPhysics();
  for (int i = 0; i < 60; ++i) {
    physics.Step(0.02f);  // let the heap form so contacts are part of the cost
  }
  for (auto _ : state) {
    physics.Step(0.02f);
  }
}
BENCHMARK(BM_PhysicsStep200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
