#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/types/LevelState.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/level/IRegisteredTarget.h"
#include "data/level/TargetDataModule.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/PointerEvent.h"
#include "engine/time/WallClock.h"
#include "level/camera/SniperCameraController.h"
#include "tests/support/Assets.h"

// The first level aimed with a mouse as a person does: the press that opens the scope, a slow
// drag onto a soldier and the release.
namespace sniper::scenarios {
namespace {

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

class MouseAim : public ::testing::Test {
 protected:
  void SetUp() override {
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = m_Data.Path();
    config.startLevel = 1;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    m_Host = std::make_unique<app::GameHost>(config);
    ASSERT_TRUE(m_Host->Boot());
  }
  void TearDown() override {
    if (m_Host != nullptr) {
      m_Host->Quit();
    }
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  static core::LevelState State() {
    const auto* levels = FindModule<data::LevelDataModule>();
    return levels != nullptr ? levels->GetCurrentState() : core::LevelState::None;
  }
  static int Bullets() { return FindModule<data::LevelDataModule>()->GetBulletCount(); }

  void Pointer(engine::input::PointerPhase phase, glm::vec2 at) {
    engine::input::PointerEvent event;
    event.frame = m_Host->FrameCount();
    event.phase = phase;
    event.position = at;
    m_Host->Components().input.Feed(event);
    m_Host->Step();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      m_Host->Step();
    }
  }

  level::SniperCameraController* Rig() {
    const std::vector<level::SniperCameraController*> rigs =
        m_Host->Components().world.FindComponents<level::SniperCameraController>(true);
    return rigs.empty() ? nullptr : rigs.front();
  }

  test::TempDir m_Data;
  std::unique_ptr<app::GameHost> m_Host;
};

TEST_F(MouseAim, TheOpeningClickFiresNothingAndADragMovesTheViewLessThanTheMouse) {
  using engine::input::PointerPhase;
  ASSERT_TRUE(m_Host->RunUntil([] { return State() == core::LevelState::WaitingOpenScope; }, 3000));
  const glm::vec2 aim(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f);
  const int bullets = Bullets();

  // A quick click opens the scope; it is released before the level is in play, so no shot.
  Pointer(PointerPhase::Down, aim);
  Pointer(PointerPhase::Up, aim);
  ASSERT_TRUE(m_Host->RunUntil([] { return State() == core::LevelState::Normal; }, 600));
  Steps(60);
  level::SniperCameraController* rig = Rig();
  ASSERT_NE(rig, nullptr);
  ASSERT_TRUE(rig->ScopeActive());
  EXPECT_EQ(Bullets(), bullets) << "the click that opened the scope fired";

  // Drag the mouse 120 pixels to the left, one pixel a frame, and let the view settle.
  const data::TargetDataModule* targets = FindModule<data::TargetDataModule>();
  ASSERT_NE(targets, nullptr);
  const std::vector<data::IRegisteredTarget*> live = targets->GetTargetList();
  ASSERT_FALSE(live.empty());
  const glm::vec3 soldier = live.front()->GetPosition();
  const engine::Camera* scope = rig->ScopeCamera();
  ASSERT_NE(scope, nullptr);
  const float before = scope->WorldToScreenPoint(soldier).x;
  glm::vec2 mouse = aim;
  Pointer(PointerPhase::Down, mouse);
  constexpr int kDragPixels = 120;
  for (int i = 0; i < kDragPixels; ++i) {
    mouse.x -= 1.0f;
    Pointer(PointerPhase::Move, mouse);
  }
  Steps(90);
  const float moved = scope->WorldToScreenPoint(soldier).x - before;
  // The view turns left, so the soldier moves right on the screen, by a share of the drag that
  // the zoom and the default setting give (half a pixel a pixel zoomed in), sway aside.
  const float expected = kDragPixels * rig->DragDegreesPerPixel() * static_cast<float>(scope->GetPixelHeight()) /
                         scope->GetFieldOfView();
  EXPECT_GT(moved, 0.0f) << expected;
  EXPECT_LT(moved, kDragPixels * 0.9f) << "the view moved as far as the mouse or further";
  EXPECT_NEAR(moved, expected, kDragPixels * 0.15f);

  // The release of an aimed drag fires one bullet.
  Pointer(PointerPhase::Up, mouse);
  Steps(5);
  EXPECT_EQ(Bullets(), bullets - 1);
}

}  // namespace
}  // namespace sniper::scenarios
