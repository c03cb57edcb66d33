/*
 * Tests the update prompt's view in two settings. The first fixture loads the screen into a plain
 * widget tree and checks what takes effect at once: which buttons a mode shows, where they stand,
 * which actions they run, and the bar and its text. The second builds on ScreenFixture, whose
 * Steps move the clock that the bar's growth runs on. In both, the view is loaded and its buttons
 * are bound before a prompt is shown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/startup/AssetUpdateView.h"
#include "core/startup/UpdateDialogParams.h"
#include "tests/core/ScreenFixture.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::core {
namespace {

class AssetUpdateViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_View.Load(sniper::test::AssetsDir() / AssetUpdateView::kScreenAsset));
    m_View.BindButtons();
    // Starts hidden, so that a visible view later is the work of ShowUpdatePrompt.
    m_View.SetVisible(false);
  }
  // The view is built on the tree, so the tree is declared first and outlives it.
  engine::ui::WidgetTree m_Tree;
  AssetUpdateView m_View{m_Tree};
};

TEST_F(AssetUpdateViewTest, ModeDecidesTheButtons) {
  struct Case {
    std::int32_t mode;
    bool confirm;
    bool cancel;
  };
  const Case cases[] = {
      {1, true, true}, {2, true, false}, {3, false, true}, {0, false, false}, {7, false, false}};
  // One view serves all the rows, so each prompt must set both buttons afresh. Modes other than 1
  // to 3 still open the view, only without buttons.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    UpdateDialogParams params;
    params.Mode = c.mode;
    params.Title = "Title";
    params.Message = "Body";
    m_View.ShowUpdatePrompt(params);
    EXPECT_TRUE(m_View.IsVisible());
    EXPECT_FALSE(m_View.IsProgressShown()) << "hidden until the first progress report";
    EXPECT_EQ(m_View.IsConfirmShown(), c.confirm);
    EXPECT_EQ(m_View.IsCancelShown(), c.cancel);
    EXPECT_EQ(m_View.GetTitle(), "Title");
  }
}

TEST_F(AssetUpdateViewTest, ALoneButtonStandsInTheMiddleOfTheRow) {
  engine::ui::Widget* confirm = m_Tree.Find("AssetUpdateView/Panel/ConfirmButton");
  engine::ui::Widget* cancel = m_Tree.Find("AssetUpdateView/Panel/CancelButton");
  ASSERT_NE(confirm, nullptr);
  ASSERT_NE(cancel, nullptr);
  const float confirmHome = confirm->Rect().GetAnchoredPosition().x;
  const float cancelHome = cancel->Rect().GetAnchoredPosition().x;
  // If both homes were the same, the middle would equal them and the checks below would pass
  // without any move.
  ASSERT_NE(confirmHome, cancelHome);
  const float middle = (confirmHome + cancelHome) * 0.5f;
  UpdateDialogParams params;
  // Mode 1 follows each single-button mode to show that the buttons return to their first places.
  // A middle worked out from places already moved would drift here. The hidden button is moved to
  // the middle too.
  for (const std::int32_t mode : {2, 1, 3, 1}) {  // confirm only, both, cancel only, both again
    SCOPED_TRACE(mode);
    params.Mode = mode;
    m_View.ShowUpdatePrompt(params);
    const bool both = mode == 1;
    EXPECT_EQ(confirm->Rect().GetAnchoredPosition().x, both ? confirmHome : middle);
    EXPECT_EQ(cancel->Rect().GetAnchoredPosition().x, both ? cancelHome : middle);
  }
}

TEST_F(AssetUpdateViewTest, ButtonsRunTheKeptActionsAndTheViewStaysOpen) {
  int confirms = 0;
  UpdateDialogParams params;
  params.Mode = 1;
  params.ConfirmAction = [&] { ++confirms; };
  m_View.ShowUpdatePrompt(params);
  m_View.PressConfirm();
  m_View.PressCancel();  // no cancel action: skipped
  EXPECT_EQ(confirms, 1);
  EXPECT_TRUE(m_View.IsVisible());

  // An action that shows the next prompt replaces the kept actions safely.
  int seconds = 0;
  params.ConfirmAction = [&] {
    UpdateDialogParams next;
    next.Mode = 2;
    next.ConfirmAction = [&] { ++seconds; };
    m_View.ShowUpdatePrompt(next);
  };
  m_View.ShowUpdatePrompt(params);
  m_View.PressConfirm();
  // The first press runs the old action, which puts up the second prompt while it is still
  // running; this press runs the new action, hence a count of one.
  m_View.PressConfirm();
  EXPECT_EQ(seconds, 1);
}

TEST_F(AssetUpdateViewTest, TheBarNeverMovesBack) {
  m_View.ShowUpdatePrompt(UpdateDialogParams{});
  m_View.SetProgress(0.6f, "60");
  m_View.SetProgress(0.3f, "30");
  EXPECT_TRUE(m_View.IsProgressShown());
  EXPECT_FLOAT_EQ(m_View.GetShownFraction(), 0.6f);
  EXPECT_EQ(m_View.GetProgressText(), "30") << "the text follows";
  m_View.BindButtons();
  EXPECT_FLOAT_EQ(m_View.GetShownFraction(), 0.0f) << "binding resets the bar";
}

TEST(AssetUpdateViewLoad, AMissingAssetLogsOneErrorAndTheViewDoesNothing) {
  sniper::test::LogCapture log;
  engine::ui::WidgetTree tree;
  AssetUpdateView view(tree);
  EXPECT_FALSE(view.Load(sniper::test::AssetsDir() / "screens/NoSuchView.json"));
  EXPECT_EQ(log.ErrorCount(), 1);
  view.ShowUpdatePrompt(UpdateDialogParams{});
  view.SetProgress(1.0f, "x");
  EXPECT_FALSE(view.IsVisible());
}

}  // namespace
}  // namespace sniper::core

namespace sniper::core::test {
namespace {

// The bar grows on the screen clock's tweens.
class AssetUpdateViewGrowth : public ScreenFixture {
 protected:
  void SetUp() override {
    // The base goes first, as it prepares what the view and its tweens run on.
    ScreenFixture::SetUp();
    ASSERT_TRUE(m_View.Load(sniper::test::AssetsDir() / AssetUpdateView::kScreenAsset));
    m_View.BindButtons();
    m_View.ShowUpdatePrompt(UpdateDialogParams{});
    // With an end width of zero, the width comparisons would hold whatever the bar did.
    ASSERT_GT(m_View.GetBarEndWidth(), 0.0f);
  }
  AssetUpdateView m_View{m_Tree};
};

TEST_F(AssetUpdateViewGrowth, TheBarGrowsOverItsTimeAndCallsBackOnceItGotThere) {
  const float end = m_View.GetBarEndWidth();
  int done = 0;
  m_View.AnimateProgress(0.5f, 1.0f, [&done] { ++done; });
  // After 30 steps the one-second growth is still under way; the 32 below carry it past its end.
  Steps(30);
  EXPECT_GT(m_View.GetBarWidth(), 0.0f);
  EXPECT_LT(m_View.GetBarWidth(), 0.5f * end);
  EXPECT_EQ(done, 0);
  Steps(32);
  EXPECT_FLOAT_EQ(m_View.GetBarWidth(), 0.5f * end);
  EXPECT_EQ(done, 1);

  // A smaller progress leaves the bar where it is and answers before it returns.
  m_View.AnimateProgress(0.25f, 1.0f, [&done] { ++done; });
  EXPECT_EQ(done, 2);
  m_View.SetProgress(0.25f, "25");
  Steps(2);
  EXPECT_FLOAT_EQ(m_View.GetBarWidth(), 0.5f * end);
  EXPECT_EQ(m_View.GetProgressText(), "25");

  // Past the end it is drawn past the end: the view does not clamp.
  m_View.SetProgress(1.5f, "150");
  EXPECT_FLOAT_EQ(m_View.GetBarWidth(), 1.5f * end);
  sniper::test::LogCapture log;
  // NaN compares false with every number, so a plain check for a smaller progress would let it
  // through. The callback must still run, or a caller waiting for it would stop there.
  m_View.AnimateProgress(std::nanf(""), 1.0f, [&done] { ++done; });
  EXPECT_EQ(done, 3) << "not a number: the bar stays and the caller goes on";
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_FLOAT_EQ(m_View.GetBarWidth(), 1.5f * end);
}

}  // namespace
}  // namespace sniper::core::test
