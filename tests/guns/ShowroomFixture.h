#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/entity/IMuzzleFlash.h"
#include "core/ports/IMenuPhase.h"
#include "core/timer/GameTimerComponent.h"
#include "data/gunmodel/GunConfig.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/event/EventBus.h"
#include "framework/resource/ResourceManager.h"
#include "framework/tween/TweenManager.h"
#include "guns/GunShowcaseComponent.h"
#include "guns/ports/IPartOutline.h"
#include "guns/ports/IShowcaseLighting.h"
#include "tests/data/GunDataFixture.h"
#include "tests/support/Assets.h"

namespace sniper::guns::test {

// The level's components on the showroom's assets, as the showroom sees them.
class OutlineStandIn final : public engine::Component, public ports::IPartOutline {
 public:
  void SetOutlineFlag(bool on) override { flag = on; }
  void SetOutlineStrength(float value) override { strength = value; }
  void RefreshOutline() override { ++refreshes; }
  bool flag = false;
  float strength = 0.0f;
  int refreshes = 0;
};

class MuzzleFlashStandIn final : public engine::Component, public core::IMuzzleFlash {
 public:
  void Play() override { ++plays; }
  int plays = 0;
};

class LightingStandIn final : public engine::Component, public ports::IShowcaseLighting {
 public:
  void ApplyLighting() override { ++applied; }
  int applied = 0;
};

// The menu phase as the showroom sees it: packaged resources, so every update is done at once.
class PackagedMenu final : public core::ports::IMenuPhase {
 public:
  explicit PackagedMenu(GunShowcaseComponent& showcase) : m_Showcase(showcase) {}
  core::ports::IMenuNavigator& GetNavigator() override { throw std::logic_error("the showroom needs no navigator"); }
  bool RequestGunResources() override {
    ++requests;
    m_Showcase.InvokeResourceUpdateDone();
    return false;
  }
  bool IsAutoStartPending() const override { return false; }
  int requests = 0;

 private:
  GunShowcaseComponent& m_Showcase;
};

// The showroom over the authored gun tables and assets (or a copy of the assets the test may
// change), with the frame's loads, events, component steps, tweens and camera walk run by Step.
// The level's outline, muzzle flash and lighting components are stand-ins that record what they
// are asked.
class ShowroomFixture : public ::testing::Test {
 protected:
  ShowroomFixture();
  ~ShowroomFixture() override;

  // Initialize, the menu's first entry and frames until the start-up builds are in.
  void StartShowroom();
  void Step(int frames = 1);
  // Runs frames until the condition holds (false after maxFrames).
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 120);
  std::shared_ptr<const data::GunConfig> Config(int gunId, std::vector<int> parts);
  // Copies the assets to a scratch folder and reads them from there.
  std::filesystem::path UseAssetCopy();
  GunModelEntity* ModelInSlot(core::UIFormId form) const;

  std::unique_ptr<data::test::GunWorld> m_World;
  engine::Time m_Time;
  engine::Scene m_Scene{"World"};
  framework::EventBus m_Bus;
  framework::ResourceManager m_Resources;
  framework::TweenManager m_Tweens;
  engine::NullRenderer m_Renderer;
  std::unique_ptr<core::GameTimerComponent> m_Timer;
  std::unique_ptr<GunShowcaseComponent> m_Showcase;
  std::unique_ptr<PackagedMenu> m_Menu;
  std::unique_ptr<sniper::test::TempDir> m_AssetCopy;
};

}  // namespace sniper::guns::test
