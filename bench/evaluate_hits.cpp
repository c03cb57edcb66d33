/*
 * Times LevelController::EvaluateHits on a hit list that is cast once during setup. The benchmark
 * builds its own world from locals (scene, entity manager, event bus, data modules) and hands
 * their addresses to the static GameManagerRegistrar before the controller is created. In the loop
 * the list goes in through the player module's AimHits, since EvaluateHits takes no arguments.
 * Afterwards the level is ended, the pooled objects are released and the static pointers are
 * cleared while the locals they point to are still alive.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/LevelSizedScene.h"
#include "core/GameManager.h"
#include "core/entity/EntityShowHelper.h"
#include "core/entity/EntityShowTracker.h"
#include "core/entity/IEntityTypeCatalog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "level/LevelController.h"
#include "level/bullets/BulletEntities.h"

namespace {

using namespace sniper;

// Answers any id with the same asset and the group "Bullet", so the entity manager needs a group
// of exactly that name. Id 5 gives {5, "entities/NormalBullet.json", "Bullet"}; nullopt is never
// returned, so no id counts as unknown.
class BulletCatalog final : public core::IEntityTypeCatalog {
 public:
  std::optional<core::EntityTypeRecord> FindEntityType(int entityTypeId) const override {
    return core::EntityTypeRecord{entityTypeId, "entities/NormalBullet.json", "Bullet"};
  }
};

// One shot's walk in a level of about 2,000 colliders: the aim hits of a sphere cast through a
// line of 20 target-layer bodies and the scenery behind them, sorted by the distance from the
// player, walked with the layer test and the collider-to-target lookup, and resolved as a miss
// (the bullet's show request is part of it; the shown bullets are cleared outside the timing).
void BM_EvaluateHitsInALevel(benchmark::State& state) {
  engine::Layers::ResetToDefaults();
  engine::log::SetConsoleEnabled(false);
  engine::Scene scene("Level");
  engine::Random random(7);
  engine::Time time;
  framework::EventBus bus;
  framework::EntityManager entities(scene, &bus);
  entities.AddEntityGroup("Bullet");
  level::RegisterBulletEntities(entities.Factory());
  BulletCatalog catalog;
  core::EntityShowHelper::SetEntityTypeCatalog(&catalog);
  data::DataComponent modules;
  modules.Manager().AddData(std::make_unique<data::PlayerDataModule>());
  modules.Manager().AddData(std::make_unique<data::TargetDataModule>());
  modules.Manager().AddData(std::make_unique<data::LevelDataModule>());
  core::GameManagerRegistrar::Reset();
  core::EngineServices services;
  services.random = &random;
  services.world = &scene;
  services.frameTime = &time;
  core::GameManagerRegistrar::RegisterEngineServices(services);
  core::FrameworkComponents framework;
  framework.event = &bus;
  framework.entity = &entities;
  core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
  core::GameComponents game;
  game.dataModules = &modules;
  core::GameManagerRegistrar::RegisterGameComponents(game);

  bench::AddLevelProps(scene, random);
  // Far to near, so the sort has work to do.
  for (int i = 19; i >= 0; --i) {
    engine::GameObject& target = scene.CreateObject("Target");
    target.SetLayer(engine::Layers::NameToLayer("Target"));
    // i = 19 puts the first body at z = 400 and i = 0 puts the last at z = 20, on the line of the
    // ray below.
    target.GetTransform().SetPosition({0.0f, 0.0f, 20.0f + 20.0f * static_cast<float>(i)});
    target.AddComponent<engine::CapsuleCollider>().SetHeight(1.8f);
  }
  // The cast reads the physics world, so the positions set above have to reach the colliders
  // first.
  scene.GetPhysics().SyncTransforms();
  const engine::Ray ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  std::vector<engine::RaycastHit> hits = scene.GetPhysics().SphereCastAll(ray, 0.05f, 10000.0f);
  std::reverse(hits.begin(), hits.end());

  auto* session = framework::ReferencePool::Acquire<data::LevelSessionData>();
  level::LevelController* controller = level::LevelController::Create(session, nullptr);
  controller->BeginLevel();
  auto& player = modules.GetData<data::PlayerDataModule>();
  int shots = 0;
  for (auto _ : state) {
    // A fresh copy for each shot: the walk sorts the list, and without the copy later shots would
    // start from sorted input. The copy is inside the timing.
    player.AimHits = hits;
    controller->EvaluateHits();
    benchmark::DoNotOptimize(player.AimHits.data());
    // Clearing after shots 256, 512 and so on bounds the number of live bullets and keeps the
    // timer's pauses rare. Both updates pass zero seconds, so no game time elapses.
    if (++shots % 256 == 0) {
      state.PauseTiming();
      entities.Update(0.0f, 0.0f);
      controller->GetEntityTracker()->HideAll();
      entities.Update(0.0f, 0.0f);
      state.ResumeTiming();
    }
  }
  state.counters["hits"] = static_cast<double>(hits.size());
  state.counters["colliders"] = static_cast<double>(scene.GetPhysics().GetColliderCount());
  controller->EndLevel();
  // The controller was created with the session, so it goes back to the pool first.
  framework::ReferencePool::Release(controller);
  framework::ReferencePool::Release(session);
  // The entity manager was given the bus at construction, so it shuts down while the bus still
  // works.
  entities.Shutdown();
  bus.Shutdown();
  // The catalog is a local whose address the static helper would otherwise keep after this
  // function returns.
  core::EntityShowHelper::SetEntityTypeCatalog(nullptr);
  core::GameManagerRegistrar::Reset();
}
BENCHMARK(BM_EvaluateHitsInALevel)->Unit(benchmark::kMicrosecond);

}  // namespace
