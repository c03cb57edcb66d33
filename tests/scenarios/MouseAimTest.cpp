#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/types/LevelState.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/level/IRegisteredTarget.h"
#include "data/level/TargetDataModule.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/PointerEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "level/camera/SniperCameraController.h"
#include "targets/effects/ViewSizedEffect.h"
#include "tests/scenarios/ScenarioHost.h"
#include "tests/support/Assets.h"

// The first level aimed with a mouse as a person does: the press that opens the scope, a slow
// drag onto a soldier and the release; a shot that misses shows where it landed.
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
    m_Host = MakeHost(m_Data.Path(), 1);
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

  // The marks of bullets standing in the world now.
  std::vector<targets::ViewSizedEffect*> Marks() const {
    return m_Host->Components().world.FindComponents<targets::ViewSizedEffect>(false);
  }

  level::SniperCameraController* Rig() {
    const std::vector<level::SniperCameraController*> rigs =
        m_Host->Components().world.FindComponents<level::SniperCameraController>(true);
    return rigs.empty() ? nullptr : rigs.front();
  }

  test::TempDir m_Data;
  std::unique_ptr<app::GameHost> m_Host;
};

// How the largest living particle of the mark reads on the scope: its height in pixels, and the
// strongest alpha among its particles.
struct MarkLook {
  int particles = 0;
  float pixels = 0.0f;
  float alpha = 0.0f;
};

MarkLook LookThrough(const engine::Camera& scope, const targets::ViewSizedEffect& mark) {
  MarkLook look;
  const engine::Transform& eye = scope.GetTransform();
  const float pixelsPerUnitAtOne =
      static_cast<float>(scope.GetPixelHeight()) / (2.0f * std::tan(glm::radians(scope.GetFieldOfView()) * 0.5f));
  for (const engine::ParticleSystem* system :
       mark.GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(false)) {
    for (const engine::Particle& particle : system->Particles()) {
      const float depth = glm::dot(particle.position - eye.GetPosition(), eye.Forward());
      if (depth <= 0.0f) {
        continue;
      }
      ++look.particles;
      look.pixels = std::max(look.pixels, particle.size * pixelsPerUnitAtOne / depth);
      look.alpha = std::max(look.alpha, particle.color.a);
    }
  }
  return look;
}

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

TEST_F(MouseAim, AShotIntoTheSandLeavesAMarkThatReadsThroughTheScopeForASecond) {
  using engine::input::PointerPhase;
  ASSERT_TRUE(m_Host->RunUntil([] { return State() == core::LevelState::WaitingOpenScope; }, 3000));
  // A player who has done the first battle's guidance: its hint holds the first shot back.
  FindModule<data::GuidanceDataModule>()->SetGuidanceStage(data::TutorialStep::Finish);
  const glm::vec2 center(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f);
  Pointer(PointerPhase::Down, center);
  Pointer(PointerPhase::Up, center);
  ASSERT_TRUE(m_Host->RunUntil([] { return State() == core::LevelState::Normal; }, 600));
  Steps(30);
  level::SniperCameraController* rig = Rig();
  ASSERT_NE(rig, nullptr);
  ASSERT_TRUE(rig->ScopeActive());
  const engine::Camera* scope = rig->ScopeCamera();
  ASSERT_NE(scope, nullptr);
  auto* levels = FindModule<data::LevelDataModule>();
  const int bullets = Bullets();

  // Drag the view down below the cover crate, onto the sand, and let go.
  glm::vec2 mouse = center;
  Pointer(PointerPhase::Down, mouse);
  for (int i = 0; i < 30; ++i) {
    mouse += glm::vec2(-2.0f, -6.0f);
    Pointer(PointerPhase::Move, mouse);
  }
  Steps(30);
  const glm::vec3 aimed = FindModule<data::PlayerDataModule>()->AimPoint;
  ASSERT_TRUE(Marks().empty()) << "a mark before the shot";
  Pointer(PointerPhase::Up, mouse);
  ASSERT_TRUE(m_Host->RunUntil([this] { return !Marks().empty(); }, 120)) << "no mark where the bullet landed";
  EXPECT_EQ(Bullets(), bullets - 1);
  EXPECT_EQ(levels->GetCurrentState(), core::LevelState::Normal) << "a miss keeps the level in play";
  const std::vector<targets::ViewSizedEffect*> marks = Marks();
  ASSERT_EQ(marks.size(), 1u);
  const targets::ViewSizedEffect& mark = *marks.front();
  EXPECT_LT(glm::distance(mark.GetTransform().GetPosition(), aimed), 1.5f) << "the mark is not where the shot went";
  const glm::vec3 onScreen = scope->WorldToScreenPoint(mark.GetTransform().GetPosition());
  EXPECT_GT(onScreen.z, 0.0f);
  EXPECT_NEAR(onScreen.x, mouse.x, engine::Screen::Width() * 0.25f) << "the mark is out of the scope's view";
  EXPECT_NEAR(onScreen.y, mouse.y, engine::Screen::Height() * 0.25f) << "the mark is out of the scope's view";

  // Still plain to see a second later, then gone before the next shot would be lined up.
  Steps(60);
  ASSERT_TRUE(rig->ScopeActive()) << "the scope closed after a miss";
  const MarkLook second = LookThrough(*scope, mark);
  EXPECT_GT(second.particles, 0);
  EXPECT_GE(second.pixels, 20.0f);
  EXPECT_GE(second.alpha, 0.3f);
  Steps(90);
  EXPECT_TRUE(Marks().empty()) << "the mark outstays its fade";
}

}  // namespace
}  // namespace sniper::scenarios
