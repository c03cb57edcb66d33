#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "data/layout/LevelLayoutRecord.h"
#include "data/level/IRegisteredTarget.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputAxes.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SmoothSplinePath.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "framework/event/EventBus.h"
#include "framework/tween/TweenManager.h"
#include "level/camera/ICameraLevelSession.h"
#include "level/camera/SniperCameraController.h"

namespace sniper::level::test {

// The run data as the camera reads it, over a real layout record.
class FakeCameraSession final : public ICameraLevelSession {
 public:
  data::LevelLayoutRecord layout;
  int areaIndex = 0;
  int towerClears = 0;
  int towerShows = 0;
  int towerHides = 0;
  const data::SceneInfo* scene = nullptr;
  const data::LevelInfo* level = nullptr;

  std::int32_t GetAreaIndex() const override { return areaIndex; }
  const data::LevelAreaRecord* GetCurrentArea() const override;
  const data::LevelLayoutRecord* GetLayout() const override { return &layout; }
  engine::SplinePath* GetStartCameraPath() const override {
    return data::LevelLayoutRecord::PathOf(layout.m_StartCameraMovePath);
  }
  engine::Transform* GetPlayerHidePoint() const override;
  data::CarrierType GetCarrierType() const override;
  glm::vec2 GetCameraXLimit() const override;
  glm::vec2 GetCameraYLimit() const override;
  float GetShootCameraFov() const override;
  float GetAimCameraFov() const override;
  const data::SceneInfo* GetSceneInfo() const override { return scene; }
  const data::LevelInfo* GetLevel() const override { return level; }
  void ClearTowerOutlines() override { ++towerClears; }
  void ApplyTowerStateA() override { ++towerShows; }
  void ApplyTowerStateB() override { ++towerHides; }
};

// A live target of the target data module, standing somewhere.
class FakeTarget final : public data::IRegisteredTarget {
 public:
  explicit FakeTarget(glm::vec3 position = glm::vec3(0.0f)) : position(position) {}
  glm::vec3 position;
  bool highlighted = false;
  int highlightCalls = 0;

  glm::vec3 GetPosition() const override { return position; }
  const data::TargetInfo* GetTargetInfo() const override { return nullptr; }
  bool IsHostage() const override { return false; }
  void AddKillKind(core::KillKind) override {}
  void ApplyDamage(float) override {}
  void OnExplosionHit(float, const glm::vec3&) override {}
  void ShowHitTips(bool) override {}
  void ResetHitTips() override {}
  void SetOutlineVisible(bool) override {}
  void SetOutlineMode(bool on) override {
    highlighted = on;
    if (on) {
      ++highlightCalls;
    }
  }
};

// A level scene with a camera rig, its cameras, a camera path and one spot per area, with the
// game manager's clock, random source, tweens, event bus and data modules registered.
class CameraRigFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;  // binary-exact frames

  CameraRigFixture();
  ~CameraRigFixture() override;

  // Adds an area with its spot at the position, turned by yaw degrees.
  data::LevelAreaRecord& AddArea(const glm::vec3& spot, float yawDegrees = 0.0f);
  // The camera path: a waypoint per (z, startAreaIndex), moving along +Z.
  engine::SmoothSplinePath& MakePath(const std::vector<std::pair<float, int>>& waypoints, float animationSeconds);
  void BindRig() { rig->Bind(session); }
  // One frame: the event stage, the rig's step and the tweens, with game time scaled by speed.
  void Frame(float realSeconds = kFrame, float speed = 1.0f);
  void Frames(int count, float realSeconds = kFrame, float speed = 1.0f);

  engine::Scene scene{"CameraRigTest"};
  engine::Random random{11};
  framework::TweenManager tweens;
  framework::EventBus bus;
  engine::input::InputAxes axes;
  data::DataComponent dataModules;
  data::PlayerDataModule* player = nullptr;
  data::TargetDataModule* targets = nullptr;
  data::LevelDataModule* levels = nullptr;
  core::LevelState levelState = core::LevelState::Normal;
  FakeCameraSession session;
  double gameTime = 0.0;

  engine::GameObject* overviewObject = nullptr;
  engine::GameObject* rigRoot = nullptr;
  engine::GameObject* aimPivot = nullptr;
  engine::GameObject* scopeObject = nullptr;
  engine::GameObject* moveTarget = nullptr;
  engine::GameObject* followObject = nullptr;
  engine::GameObject* cinematicObject = nullptr;
  engine::GameObject* playerObject = nullptr;
  engine::Camera* overviewCamera = nullptr;
  engine::Camera* scopeCamera = nullptr;
  engine::VirtualCamera* followCamera = nullptr;
  SniperCameraController* rig = nullptr;
  std::vector<engine::GameObject*> spots;
};

}  // namespace sniper::level::test
