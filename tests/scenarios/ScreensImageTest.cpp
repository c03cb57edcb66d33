/*
 * Each test drives a windowed game to one screen, compares the drawn picture with its reference
 * and then expects an empty error log. The fixture owns the host, and its Boot has to succeed
 * before another helper touches that host. From there the built-in player, a recorded script or a
 * direct form opening brings the screen up. Static screens get settling frames before the
 * comparison, while the kill camera is caught in motion.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "app/GameScriptView.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptedSession.h"
#include "core/GameManager.h"
#include "core/events/types/LevelState.h"
#include "core/ids/UIFormId.h"
#include "core/screens/UIHelper.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/camera/KillCamSequence.h"
#include "engine/time/WallClock.h"
#include "tests/scenarios/GoldenImage.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// The screens a player meets around a level, as the game draws them at 1280 x 720, against
// committed reference images (GoldenImage.h): the kill camera, the result of a won and of a lost
// level, and the task list.
namespace sniper::scenarios {
namespace {

// Caps each wait on its own, so a screen that never comes fails the assertion instead of hanging
// the run.
constexpr int kMaxFrames = 12000;
// The screens' fade-in and tweens.
constexpr int kScreenSettleFrames = 90;
// How far from its target the kill camera's bullet is shown, in units.
constexpr float kKillCamFramingDistance = 15.0f;

// Null until the modules have loaded; the kill camera's condition asks again every frame and tests
// the result.
data::LevelDataModule* Levels() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

class ScreensImageTest : public ::testing::Test {
 protected:
  // Without a window this returns before a host exists, leaving m_Host null, so the test has to
  // stop there. The fixed clock keeps wall time from varying the picture between runs.
  bool Boot(int startLevel) {
    std::shared_ptr<engine::platform::Window> window = OpenGoldenWindow();
    if (window == nullptr) {
      return false;
    }
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = m_Data.Path();
    config.startLevel = startLevel;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    config.window = window;
    m_Host = std::make_unique<app::GameHost>(config);
    return m_Host->Boot();
  }

  void Settle(int frames = kScreenSettleFrames) {
    for (int i = 0; i < frames; ++i) {
      m_Host->Step();
    }
  }

  // The built-in player plays until the condition holds, then lets go of the mouse.
  bool AutoplayUntil(const std::function<bool()>& condition) {
    app::Autoplay autoplay(*m_Host);
    // The condition is tested before each frame, so one that already holds costs no step.
    // BeforeFrame comes ahead of Step so that the player's input belongs to the frame about to
    // run.
    for (int i = 0; i < kMaxFrames && !autoplay.IsFinished(); ++i) {
      if (condition()) {
        return true;
      }
      autoplay.BeforeFrame();
      m_Host->Step();
    }
    // Covers the last frame stepped, which the loop leaves without testing when the player
    // finishes or the cap is reached.
    return condition();
  }

  // The namespace qualifier is needed: inside this member the plain name finds the member itself,
  // which hides the free function.
  void ExpectMatchesGolden(const std::string& name) {
    scenarios::ExpectMatchesGolden(*m_Host, m_Data.Path() / (name + ".png"), name);
  }

  // Declared before the host, so it is destroyed after it and the data folder outlasts the game
  // using it.
  test::TempDir m_Data;
  std::unique_ptr<app::GameHost> m_Host;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test would carry on.
#define SKIP_WITHOUT_GL(booted)                                   \
  if (!(booted)) {                                                \
    GTEST_SKIP() << "no OpenGL 3.3 context can be made here";     \
  }

TEST_F(ScreensImageTest, TheWonLevelsResult) {
  SKIP_WITHOUT_GL(Boot(1));
  test::LogCapture log;
  ASSERT_TRUE(AutoplayUntil([] { return app::GameScriptView::IsScreenOpen(core::UIFormId::UIResultForm); }));
  Settle();
  ExpectMatchesGolden("level1_result_win");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ScreensImageTest, TheLostLevelsResult) {
  SKIP_WITHOUT_GL(Boot(1));
  test::LogCapture log;
  app::ScriptParseResult script = app::ScriptedSession::LoadFile(test::TestDataDir() / "scripts" / "level1-all-miss.json");
  // Checked first because the session is dereferenced and moved from below.
  ASSERT_TRUE(script.ok) << script.error;
  app::GameScriptView view(*m_Host);
  app::ScriptPlayer player(std::move(*script.session), view);
  m_Host->Components().input.SetSource(&player);
  ASSERT_TRUE(m_Host->RunUntil([] { return app::GameScriptView::IsScreenOpen(core::UIFormId::UIResultForm); },
                               kMaxFrames));
  // The player is a local, so the input must drop its pointer before the test ends. Doing it here
  // also keeps the script from acting during the settling frames.
  m_Host->Components().input.SetSource(nullptr);
  Settle();
  ExpectMatchesGolden("level1_result_fail");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ScreensImageTest, TheKillCameraFollowsTheBullet) {
  SKIP_WITHOUT_GL(Boot(2));  // the second level ends on the kill camera
  test::LogCapture log;
  engine::GameObject* killCam = nullptr;
  ASSERT_TRUE(AutoplayUntil([&] {
    // The object is looked up until found and then kept. Finding it is not enough: it must also be
    // active while the level is paused.
    killCam = killCam != nullptr ? killCam : m_Host->Components().world.Find("KillCamera", true);
    const data::LevelDataModule* levels = Levels();
    return killCam != nullptr && killCam->IsActiveInHierarchy() && levels != nullptr &&
           levels->GetCurrentState() == core::LevelState::Pause;
  }));
  const std::vector<level::KillCamSequence*> sequences =
      m_Host->Components().world.FindComponents<level::KillCamSequence>(true);
  // Guards front(), which is undefined on an empty vector, and makes sure there is no second
  // sequence to confuse it with.
  ASSERT_EQ(sequences.size(), 1u);
  const level::KillCamSequence& sequence = *sequences.front();
  // Late in the flight, the camera riding behind the bullet with the soldier ahead of it.
  ASSERT_TRUE(m_Host->RunUntil(
      [&] {
        // The null test precedes the distance, which is strictly compared: an armed bullet 15.0
        // units away keeps the game running, one at 14.9 stops it.
        const engine::Transform* bullet = sequence.BulletTransform();
        return sequence.IsBulletArmed() && bullet != nullptr &&
               glm::distance(bullet->GetPosition(), sequence.GetHitPoint()) < kKillCamFramingDistance;
      },
      kMaxFrames));
  // No Settle here, as further frames would carry the bullet on from the framing just reached.
  ExpectMatchesGolden("level2_killcam");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ScreensImageTest, TheTaskList) {
  SKIP_WITHOUT_GL(Boot(0));
  test::LogCapture log;
  ASSERT_TRUE(m_Host->RunUntil([this] { return m_Host->CurrentProcedureName() == "MenuPhase"; }, kMaxFrames));
  // The menu gets 30 frames before the form opens over it and the form 90 more, so the picture is
  // taken 120 frames after the menu phase is reached.
  Settle(30);
  ASSERT_TRUE(core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UITaskForm).has_value());
  Settle();
  ExpectMatchesGolden("task_list");
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
