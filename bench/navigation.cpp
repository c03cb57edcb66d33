/*
 * Times building a navigation mesh, moving agents over it and stepping a crowd of animators. The
 * two navigation benchmarks share one geometry: the first times its build, while the second builds
 * it once as setup and times only the agents. The animator benchmark is separate and drives its
 * system through a frame scheduler.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {
namespace {

// A 200 m square level with a grid of 4 m crates to walk round.
NavMeshGeometry LevelGeometry() {
  NavMeshGeometry geometry;
  geometry.AddFloor(-100.0f, -100.0f, 100.0f, 100.0f, 0.0f);
  // Nine steps on each axis (-80, -60, ... 80) give 81 crates with 16 m between neighbours. A
  // centre height of 1.5 with a height of 3 stands each crate on the floor at y = 0.
  for (int x = -80; x <= 80; x += 20) {
    for (int z = -80; z <= 80; z += 20) {
      geometry.AddBox({static_cast<float>(x), 1.5f, static_cast<float>(z)}, {4.0f, 3.0f, 4.0f});
    }
  }
  return geometry;
}

void BM_NavMeshBuildLevel(benchmark::State& state) {
  const NavMeshGeometry geometry = LevelGeometry();
  for (auto _ : state) {
    // A new mesh for each iteration, so no build starts from an earlier result; its destruction is
    // timed too.
    NavMesh mesh;
    benchmark::DoNotOptimize(mesh.Build(geometry));
  }
}
BENCHMARK(BM_NavMeshBuildLevel)->Unit(benchmark::kMillisecond);

// 30 agents crossing the level, 600 frames of 1/60 s (new destinations when they arrive).
void BM_ThirtyAgents600Frames(benchmark::State& state) {
  Scene scene("Bench");
  NavigationSystem navigation(scene);
  navigation.Build(LevelGeometry());
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 30; ++i) {
    GameObject& object = scene.CreateObject("Agent");
    object.GetTransform().SetPosition({-90.0f + static_cast<float>(i) * 6.0f, 0.0f, -90.0f});
    agents.push_back(&object.AddComponent<NavMeshAgent>());
  }
  for (auto _ : state) {
    // Sends the agents back to their starts so that iterations cover the same trip. The x order is
    // mirrored at the far side, so paths cross: agent 0 goes from x = -90 to 90, agent 29 from 84
    // to -84. Destinations are set once per iteration, and this loop is timed with the 600 steps.
    for (std::size_t i = 0; i < agents.size(); ++i) {
      agents[i]->Warp({-90.0f + static_cast<float>(i) * 6.0f, 0.0f, -90.0f});
      agents[i]->SetDestination({90.0f - static_cast<float>(i) * 6.0f, 0.0f, 90.0f});
    }
    for (int frame = 0; frame < 600; ++frame) {
      navigation.Step(1.0f / 60.0f);
    }
  }
}
BENCHMARK(BM_ThirtyAgents600Frames)->Unit(benchmark::kMillisecond);

// 50 soldiers' animators, one frame each.
void BM_FiftyAnimatorsOneFrame(benchmark::State& state) {
  Scene scene("Bench");
  auto controller = AnimatorController::LoadFile(SNIPER_SOURCE_DIR "/assets/animation/soldier.json");
  for (int i = 0; i < 50; ++i) {
    Animator& animator = scene.CreateObject("Soldier").AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetApplyRootMotion(true);
    animator.SetTrigger("Walk");
  }
  Time time;
  FrameScheduler scheduler(time);
  AnimationSystem system(scene);
  // Links the system to the scheduler, whose Step is the only call in the timed loop.
  system.Attach(scheduler);
  for (auto _ : state) {
    scheduler.Step();
  }
}
BENCHMARK(BM_FiftyAnimatorsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper::engine
