/*
 * Times SniperCameraController::FrameStep with the scope open, in a hand-built level. Setup
 * registers the scene, tweens, event bus and data modules with static registries, then wires a
 * camera rig by hand and binds it to a stub session. The loop feeds the rig a touch and a fixed
 * time step, and the resulting hits are read from the player module's AimHits. Teardown quits the
 * rig before the static services are reset, while the objects they point to still exist.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LevelSizedScene.h"
#include "core/GameManager.h"
#include "data/layout/LevelLayoutRecord.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputAxes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventBus.h"
#include "framework/tween/TweenManager.h"
#include "level/camera/ICameraLevelSession.h"
#include "level/camera/SniperCameraController.h"

namespace {

using namespace sniper;

// Gives the rig constant answers in place of a running level: area 0, no carrier, no start path,
// and tower calls that do nothing. The caller has to set spot and add an area to layout before
// binding it.
class Session final : public level::ICameraLevelSession {
 public:
  data::LevelLayoutRecord layout;
  // Not owned: it points at the transform of a scene object, so it is valid only as long as that
  // object lives.
  engine::Transform* spot = nullptr;
  std::int32_t GetAreaIndex() const override { return 0; }
  // front() on an empty list is undefined, so layout needs at least one area before this is
  // called. The pointer refers into layout and is good only while that entry stays in place.
  const data::LevelAreaRecord* GetCurrentArea() const override { return &layout.m_ScenesAreaDatas.front(); }
  const data::LevelLayoutRecord* GetLayout() const override { return &layout; }
  engine::SplinePath* GetStartCameraPath() const override { return nullptr; }
  engine::Transform* GetPlayerHidePoint() const override { return spot; }
  data::CarrierType GetCarrierType() const override { return data::CarrierType::None; }
  glm::vec2 GetCameraXLimit() const override { return {-10.0f, 10.0f}; }
  glm::vec2 GetCameraYLimit() const override { return {-6.0f, 6.0f}; }
  float GetShootCameraFov() const override { return -1.0f; }
  float GetAimCameraFov() const override { return -1.0f; }
  const data::SceneInfo* GetSceneInfo() const override { return nullptr; }
  const data::LevelInfo* GetLevel() const override { return nullptr; }
  void ClearTowerOutlines() override {}
  void ApplyTowerStateA() override {}
  void ApplyTowerStateB() override {}
};

// One frame of scope aiming with the finger down: input, the aim cast into a level of about
// 2,000 colliders with a line of 20 targets under the reticle, the sort, the highlight walk,
// the zoom and the pivot turn.
void BM_ScopeAimFrameInALevel(benchmark::State& state) {
  // Puts the layer names in their default state before "Target" is looked up below.
  engine::Layers::ResetToDefaults();
  engine::Scene scene("Level");
  engine::Random random(7);
  framework::TweenManager tweens;
  framework::EventBus bus;
  data::DataComponent modules;
  modules.Manager().AddData(std::make_unique<data::PlayerDataModule>());
  modules.Manager().AddData(std::make_unique<data::TargetDataModule>());
  modules.Manager().AddData(std::make_unique<data::LevelDataModule>());
  auto& player = modules.GetData<data::PlayerDataModule>();
  // The centre of a 1280x720 view.
  player.AimScreenPoint = {640.0f, 360.0f, 0.0f};
  player.Sensitivity.GunSensitivity = 1.0f;
  core::GameManagerRegistrar::Reset();
  core::EngineServices services;
  services.random = &random;
  services.world = &scene;
  services.tween = &tweens;
  core::GameManagerRegistrar::RegisterEngineServices(services);
  core::FrameworkComponents framework;
  framework.event = &bus;
  core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
  core::GameComponents game;
  game.dataModules = &modules;
  core::GameManagerRegistrar::RegisterGameComponents(game);
  engine::input::InputAxes axes;
  axes.Define("Mouse X");
  axes.Define("Mouse Y");
  // Zero movement: the finger is held down but does not drag, so input does not turn the aim.
  axes.Set("Mouse X", 0.0f);
  level::CameraRigServices rigServices;
  rigServices.inputAxes = &axes;
  // The rig services are static and hold the address of the local axes, so ResetServices has to
  // run before this function returns.
  level::SniperCameraController::SetServices(rigServices);

  bench::AddLevelProps(scene, random);
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& target = scene.CreateObject("Target");
    target.SetLayer(engine::Layers::NameToLayer("Target"));
    // Targets stand on the z axis from z = 20 to z = 400, one behind another, so a single cast
    // along the axis can meet the whole line.
    target.GetTransform().SetPosition({0.0f, 0.0f, 20.0f + 20.0f * static_cast<float>(i)});
    target.AddComponent<engine::CapsuleCollider>().SetHeight(1.8f);
  }

  engine::GameObject& spot = scene.CreateObject("Spot");
  Session session;
  session.spot = &spot.GetTransform();
  // The single area that GetCurrentArea returns, matching the index 0 from GetAreaIndex.
  session.layout.m_ScenesAreaDatas.emplace_back(0);
  engine::GameObject& overview = scene.CreateObject("Overview");
  overview.AddComponent<engine::Camera>();
  engine::GameObject& root = scene.CreateObject("RigRoot");
  // Root, pivot and scope form a chain of parents, so turning the pivot turns the scope camera
  // with it.
  engine::GameObject& pivot = scene.CreateObject("AimPivot", &root.GetTransform());
  engine::GameObject& scope = scene.CreateObject("Scope", &pivot.GetTransform());
  scope.AddComponent<engine::Camera>().SetFieldOfView(20.0f);
  auto& rig = scene.CreateObject("SniperCamera").AddComponent<level::SniperCameraController>();
  // The handles are filled in before Bind, so the rig has its cameras and pivots when it starts to
  // work.
  rig.m_OverviewCamera = overview.GetHandle();
  rig.m_ScopeCamera = scope.GetHandle();
  rig.m_AimPivot = pivot.GetHandle();
  rig.m_RigRoot = root.GetHandle();
  rig.Bind(session);
  rig.MarkReady();
  rig.OnScopeOpened();
  rig.BeginAim();

  level::CameraFrameTimes times;
  // A constant step instead of measured time, so the simulated frame does not depend on how fast
  // the machine is. After 60 iterations gameTimeSeconds has advanced by about one second.
  times.deltaSeconds = 1.0f / 60.0f;
  times.smoothDeltaSeconds = times.deltaSeconds;
  for (auto _ : state) {
    times.gameTimeSeconds += times.deltaSeconds;
    // The finger rests on the target line, so the sway does not carry the aim off it over the run.
    rig.OnAimTouch(true);
    rig.FrameStep(times);
    benchmark::DoNotOptimize(player.AimHits.data());
  }
  // The hits of the last frame, not a sum over the run.
  state.counters["hits"] = static_cast<double>(player.AimHits.size());
  state.counters["colliders"] = static_cast<double>(scene.GetPhysics().GetColliderCount());
  // The session is declared after the scene and so is destroyed before it; quitting here ends the
  // rig's work while both are still alive.
  rig.Quit();
  level::SniperCameraController::ResetServices();
  core::GameManagerRegistrar::Reset();
}
BENCHMARK(BM_ScopeAimFrameInALevel)->Unit(benchmark::kMicrosecond);

}  // namespace
