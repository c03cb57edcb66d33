#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunModelEntity.h"
#include "guns/GunShowcaseComponent.h"

namespace {

using namespace sniper;

constexpr std::int64_t kMaxFramesToReady = 600;

// The real game headless, at the hub with the showroom's start-up builds in.
class Hub {
 public:
  Hub() {
    m_DataDir = std::filesystem::temp_directory_path() / ("sniper-bench-showroom-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_DataDir);
    std::filesystem::create_directories(m_DataDir);
    app::GameHostConfig config;
    config.assetsDir = std::filesystem::path(SNIPER_SOURCE_DIR) / "assets";
    config.dataDir = m_DataDir;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    m_Host = std::make_unique<app::GameHost>(config);
    m_Ready = m_Host->Boot() && m_Host->RunUntil(
                                    [] {
                                      const auto* showcase = core::GameManager::GunShowcase();
                                      return showcase != nullptr && showcase->IsAllLoaded();
                                    },
                                    kMaxFramesToReady);
  }
  ~Hub() {
    m_Host->Quit();
    m_Host.reset();
    std::filesystem::remove_all(m_DataDir);
  }
  // The showroom, or null with the benchmark skipped when the hub did not come up.
  guns::GunShowcaseComponent* Showcase(benchmark::State& state) {
    if (!m_Ready) {
      state.SkipWithError("the showroom did not start");
      return nullptr;
    }
    return core::GameManager::GunShowcase();
  }
  const data::GunDataModule& Guns() const { return *core::GameManager::DataModules()->TryGetData<data::GunDataModule>(); }
  app::GameHost& Host() { return *m_Host; }

 private:
  std::filesystem::path m_DataDir;
  std::unique_ptr<app::GameHost> m_Host;
  bool m_Ready = false;
};

// Two builds of one gun shown in turn: the shared model re-mounts the parts that differ and lays
// itself out again (what a refit preview costs).
void BM_SwapBuildOnTheSharedModel(benchmark::State& state) {
  Hub hub;
  guns::GunShowcaseComponent* showcase = hub.Showcase(state);
  if (showcase == nullptr) {
    return;
  }
  const data::GunDataModule& guns = hub.Guns();
  auto a = std::make_shared<const data::GunConfig>(101, std::vector<int>{1001, 2001, 3001, 4001, 5001, 8001}, guns);
  auto b = std::make_shared<const data::GunConfig>(101, std::vector<int>{1001, 2002, 3002, 4002, 5002, 8001}, guns);
  // Both builds' parts loaded once, as a refit visit does.
  for (const auto& config : {a, b}) {
    bool done = false;
    showcase->UpdateConfigResources(config, [&done] { done = true; });
    hub.Host().RunUntil([&done] { return done; }, 120);
  }
  bool flip = false;
  for (auto _ : state) {
    guns::AssembledGunCache& cache = showcase->GetOrCreateAssembledGun(flip ? a : b);
    cache.Assemble([](guns::GunModelEntity& model) { benchmark::DoNotOptimize(&model); });
    flip = !flip;
  }
}
BENCHMARK(BM_SwapBuildOnTheSharedModel);

// The battle's copy of the assembled gun, made and destroyed.
void BM_CopyAssembledGun(benchmark::State& state) {
  Hub hub;
  guns::GunShowcaseComponent* showcase = hub.Showcase(state);
  if (showcase == nullptr) {
    return;
  }
  guns::AssembledGunCache& cache = showcase->GetOrCreateAssembledGun(hub.Guns().BuildCurrentGunConfig());
  engine::Scene& world = hub.Host().Components().world;
  engine::GameObject& hands = world.CreateObject("BenchGunPoint");
  for (auto _ : state) {
    cache.AssembleInto(hands.GetTransform(), [&world](guns::GunModelEntity& copy) { world.Destroy(copy.GetGameObject()); });
    world.CollectDestroyed();
  }
}
BENCHMARK(BM_CopyAssembledGun);

}  // namespace
