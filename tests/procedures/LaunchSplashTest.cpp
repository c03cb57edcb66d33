/*
 * Checks that launch leaves the start-up canvas alone on entering and, on its first update,
 * finishes the splash and hides the loading cover. SetUp loads the real canvas asset and registers
 * it with the framework managers, through which the phase can reach it. The fade then runs on the
 * tween manager, which the test advances by hand.
 */
#include <gtest/gtest.h>

#include "core/screens/CoreComponentTypes.h"
#include "core/startup/StartupScreenComponent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"
#include "tests/procedures/PhaseFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

// The launch phase with a start-up canvas registered.
class LaunchSplashTest : public PhaseFixture {
 protected:
  void SetUp() override {
    PhaseFixture::SetUp();
    core::RegisterCoreComponentTypes();
    ASSERT_TRUE(m_StartupScreen.Load(sniper::test::AssetsDir() / core::StartupScreenComponent::kScreenAsset));
    // Clears earlier registrations before this fixture's own members are registered.
    core::GameManagerRegistrar::Reset();
    core::FrameworkComponents framework;
    framework.base = &m_Base;
    framework.dataNode = &m_Nodes;
    framework.event = &m_Bus;
    framework.localization = &m_Localization;
    framework.procedure = &m_Procedures;
    framework.setting = &m_Settings;
    framework.sound = &m_Sound;
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
    core::GameComponents game;
    game.startupData = &m_Startup;
    game.startupScreen = &m_StartupScreen;
    core::GameManagerRegistrar::RegisterGameComponents(game);
  }

  // Members are destroyed in reverse order, so the screen component goes before the tree and
  // tweens it was built with.
  engine::ui::WidgetTree m_Tree;
  framework::TweenManager m_Tweens;
  core::StartupScreenComponent m_StartupScreen{m_Tree, m_Tweens};
};

TEST_F(LaunchSplashTest, TheFirstUpdateFinishesTheSplashAndHidesTheCover) {
  auto* splash = m_Tree.Get(m_StartupScreen.GetSplashRoot());
  // Starting from 0 means the final alpha of 1 has to come from the launch.
  splash->GetComponent<engine::ui::CanvasGroup>()->SetAlpha(0.0f);
  sniper::test::LogCapture log;
  Start(core::ResourceMode::Editor);
  EXPECT_TRUE(m_StartupScreen.IsLoadingCoverShown()) << "entering does not touch the start-up canvas";
  Step();
  EXPECT_EQ(Current(), "PreloadPhase");
  EXPECT_FALSE(m_StartupScreen.IsLoadingCoverShown());
  EXPECT_FLOAT_EQ(m_Tree.Get(m_StartupScreen.GetProgressBars().at(0))->Rect().GetSize().x, 616.0f);
  // 13 frames of 1/60 s are about 0.217 s, by which time the fade must be complete.
  for (int i = 0; i < 13; ++i) {
    m_Tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
  }
  EXPECT_FLOAT_EQ(m_StartupScreen.GetSplashAlpha(), 1.0f);
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::procedures::test
