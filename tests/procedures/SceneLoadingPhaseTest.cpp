/*
 * Tests the way from the menu through scene loading into a level, and the way back when loading
 * fails. The fixture reports a level start request to the menu and steps one frame, after which
 * the loading phase is current. The tests then compare the scene manager's loaded scenes, the
 * announced scene ids, the loading cover and the logged errors. Success ends in the level phase; a
 * missing file or an unknown scene id leaves a fatal error that can be read and returns to the
 * menu.
 */
#include <string>
#include <vector>

#include "tests/procedures/MenuFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

class SceneLoadingPhaseTest : public MenuFixture {
 protected:
  // From the menu into scene loading as a handled start request of that scene does it.
  void EnterLoading(int sceneId) {
    // The menu is started only when it is not current, so a test that has already opened its forms
    // keeps them. Reporting the request does not change the phase yet; the step after it does.
    if (!m_Procedures.IsCurrent<MenuPhase>()) {
      m_Procedures.Start<MenuPhase>();
    }
    Menu().ReportLevelStartRequested(sceneId);
    Step();
    ASSERT_EQ(Current(), "SceneLoadingPhase");
  }
};

TEST_F(SceneLoadingPhaseTest, ATargetAlreadyLoadedCompletesInTheSameFrameWithoutALoad) {
  sniper::test::LogCapture log;
  PreloadScene("scenes/desert_01.json");
  EnterLoading(1);
  EXPECT_TRUE(Loading().IsSceneLoaded()) << "complete inside the enter hook";
  EXPECT_EQ(m_SceneManager.PendingCount(), 0);
  EXPECT_TRUE(m_SceneManager.SceneIsLoaded("scenes/desert_01.json"));
  Step();
  EXPECT_EQ(Current(), "LevelPhase") << "the first update changes";
  // The extra steps would also bring out a second announcement, and the comparison with a list of
  // exactly one id would then fail.
  Steps(2);
  EXPECT_EQ(m_SceneLoadedIds, std::vector<int>{1});
  EXPECT_EQ(Loading().GetSceneId(), SceneLoadingPhase::kNoScene) << "-1 after leave";
  EXPECT_EQ(OwnErrors(log), 0);
}

TEST_F(SceneLoadingPhaseTest, AnotherLevelSceneIsUnloadedFirstAndTheStartSceneStays) {
  sniper::test::LogCapture log;
  PreloadScene("scenes/desert_02.json");
  EnterLoading(1);
  EXPECT_FALSE(m_SceneManager.SceneIsLoaded("scenes/desert_02.json")) << "unloaded on entry";
  EXPECT_TRUE(m_SceneManager.SceneIsLoaded(kStartScene));
  EXPECT_TRUE(m_SceneManager.SceneIsLoading("scenes/desert_01.json"));
  EXPECT_FALSE(Loading().IsSceneLoaded());
  ASSERT_TRUE(StepUntil([this] { return Current() == "LevelPhase"; }, 4));
  Steps(2);
  // The start scene and the target are all that is left: desert_02 went on entry, and the start
  // scene is not a level scene to be replaced.
  EXPECT_EQ(m_SceneManager.GetLoadedSceneAssetNames(),
            (std::vector<std::string>{kStartScene, "scenes/desert_01.json"}));
  EXPECT_EQ(m_SceneLoadedIds, std::vector<int>{1});
  EXPECT_EQ(OwnErrors(log), 0);
}

TEST_F(SceneLoadingPhaseTest, EachVisitAnnouncesTheSceneIdOfItsOwnRequest) {
  // The ids are out of order on purpose of the check: an id kept from the visit before, or a fixed
  // one, would show up in the announced list.
  for (const int sceneId : {2, 1, 3}) {
    EnterLoading(sceneId);
    ASSERT_TRUE(StepUntil([this] { return Current() == "LevelPhase"; }, 4));
    m_Procedures.ChangeState<MenuPhase>();
  }
  // The loop ends right after the change to the menu, so one more step is run before the results
  // are read.
  Step();
  EXPECT_EQ(m_SceneLoadedIds, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(m_SceneManager.GetLoadedSceneAssetNames(),
            (std::vector<std::string>{kStartScene, "scenes/snow_01.json"}));
}

TEST_F(SceneLoadingPhaseTest, ALoadFailureLogsOneErrorBehindTheCoverAndReturnsToTheMenu) {
  EnterMenuAndOpenHome();
  m_Store.SetLevelProgress(16);  // level 16 plays scene 4, whose file is missing
  sniper::test::LogCapture log;
  Home()->PressStart();
  ASSERT_TRUE(StepUntil([this] { return Current() == "SceneLoadingPhase"; }, 3));
  EXPECT_EQ(Loading().GetSceneId(), 4);
  EXPECT_TRUE(m_Startup.IsLoadingCoverShown());
  // The failure and the return to the menu take separate steps. The error is seen here while the
  // phase is still current, and the next step changes the phase.
  ASSERT_TRUE(StepUntil([this] { return Loading().HasFatalError(); }, 3));
  EXPECT_EQ(Current(), "SceneLoadingPhase") << "the error shows behind the cover first";
  EXPECT_NE(Loading().GetFatalError().find("scenes/snow_02.json"), std::string::npos) << Loading().GetFatalError();
  Step();
  EXPECT_EQ(Current(), "MenuPhase");
  EXPECT_FALSE(m_Startup.IsLoadingCoverShown());
  EXPECT_TRUE(Loading().HasFatalError()) << "kept for the app to poll";
  // The scene reader names the file it could not read; the phase adds its one line.
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "SceneLoadingPhase:"), 1);
  EXPECT_EQ(OwnErrors(log), 2);
  EXPECT_NE(Levels().GetCurrentState(), core::LevelState::Loading) << "the level start was given up";

  // The menu is set up afresh and a later start press is heard.
  ASSERT_TRUE(StepUntil([this] { return IsOpen(UIFormId::UIHomeMenuForm); }, 3));
  // Level 1 has a scene that can be loaded, so this start shows that the failed one left nothing
  // behind that blocks the menu.
  m_Store.SetLevelProgress(1);
  Home()->PressStart();
  ASSERT_TRUE(StepUntil([this] { return Current() == "LevelPhase"; }, 6));
  EXPECT_FALSE(Loading().HasFatalError()) << "cleared by the next visit";
  // Still the two errors of the failed visit; the good one adds none.
  EXPECT_EQ(OwnErrors(log), 2);
}

TEST_F(SceneLoadingPhaseTest, ASceneIdWithoutARowLogsOneErrorAndReturnsToTheMenu) {
  sniper::test::LogCapture log;
  EnterLoading(999);
  // The id is looked up on entry, so the error is there after the first step and no load is ever
  // queued. No file is read either, which is why one error is logged here and two for the missing
  // file.
  EXPECT_TRUE(Loading().HasFatalError());
  EXPECT_NE(Loading().GetFatalError().find("999"), std::string::npos);
  EXPECT_EQ(m_SceneManager.PendingCount(), 0);
  Step();
  EXPECT_EQ(Current(), "MenuPhase");
  Steps(2);
  EXPECT_TRUE(m_SceneLoadedIds.empty());
  EXPECT_EQ(OwnErrors(log), 1);
}

TEST_F(SceneLoadingPhaseTest, EnteringClosesTheMenuScreensAndShowsTheLoadingCover) {
  EnterMenuAndOpenHome();
  Navigator().OpenForm(UIFormId::UIGunShopForm, {});
  Step();
  ASSERT_TRUE(IsOpen(UIFormId::UIGunShopForm));
  EXPECT_FALSE(m_Startup.IsLoadingCoverShown());
  // The menu is current, so the helper does not restart it and both forms are still open when
  // loading begins.
  EnterLoading(2);
  EXPECT_FALSE(IsOpen(UIFormId::UIGunShopForm));
  EXPECT_FALSE(IsOpen(UIFormId::UIHomeMenuForm));
  EXPECT_TRUE(m_Startup.IsLoadingCoverShown());
}

}  // namespace
}  // namespace sniper::procedures::test
