#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LevelHost.h"
#include "engine/camera/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/counting/AllocationCounter.h"

namespace {

using namespace sniper;

// Static scenery far from the action: boxes with a collider and a renderer, in a grid 2 km away.
void AddFarStaticBoxes(engine::Scene& scene, int count) {
  const std::shared_ptr<engine::Mesh> mesh = engine::MeshPrimitives::Box({4, 4, 4});
  const auto material = std::make_shared<engine::Material>("Standard", "far box");
  for (int i = 0; i < count; ++i) {
    engine::GameObject& box = scene.CreateObject("FarBox");
    box.GetTransform().SetPosition({2000.0f + 10.0f * static_cast<float>(i % 64), 0.0f, 2000.0f + 10.0f * static_cast<float>(i / 64)});
    box.AddComponent<engine::BoxCollider>().SetSize({4, 4, 4});
    engine::MeshRenderer& renderer = box.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterials({material});
  }
}

// One headless frame of level 1 with the scope open and the finger down (the aim cast runs each
// frame), with range(0) extra static objects in the world. "allocations" is per frame.
void BM_LevelOneFrame(benchmark::State& state) {
  bench::BenchDataDir data("level-frame");
  auto host = std::make_unique<app::GameHost>(bench::LevelConfig(data.Path(), 1));
  if (!bench::HoldScopeOpen(*host, engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight)) {
    state.SkipWithError("level 1 did not reach the open scope");
    return;
  }
  AddFarStaticBoxes(host->Components().world, static_cast<int>(state.range(0)));
  for (int i = 0; i < 60; ++i) {
    host->Step();
  }
  std::int64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const test::AllocationCounter counter;
    host->Step();
    allocations += counter.Count();
    ++frames;
  }
  if (!bench::InLevelState(core::LevelState::Normal)) {
    state.SkipWithError("the level left the aiming state during the run");
  }
  state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(frames);
  host->Quit();
}
BENCHMARK(BM_LevelOneFrame)->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
