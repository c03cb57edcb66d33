/*
 * Checks the start-up screen, with its progress bars, loading cover, splash and backgrounds, and
 * the button rules of the update dialog. A test either loads the real screen asset or binds a
 * small canvas from a JSON string, then calls the component and steps frames so that its tweens
 * run. Bars and cover belong together: SetProgress moves the bars without touching the cover,
 * while CompleteProgress fills them and then hides it. The bars run on real time, so they also
 * move at game speed 0.
 */
#include <gtest/gtest.h>

#include "core/startup/StartupScreenComponent.h"
#include "core/startup/UpdateDialogParams.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "tests/core/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::core::test {
namespace {

using engine::ui::Widget;

// Three bars of 0..600 units.
constexpr const char* kThreeBars = R"({"format": 1, "root": {"name": "Startup",
  "components": [ {"type": "StartupScreen", "progressBars": ["A", "", "B", "C"], "barStartWidth": 0,
                   "barEndWidth": 600, "loadingCover": "."} ],
  "children": [ {"name": "A", "rect": {"size": [0, 20]}}, {"name": "B", "rect": {"size": [0, 20]}},
                {"name": "C", "rect": {"size": [0, 20]}} ] }})";

class StartupScreenTest : public ScreenFixture {
 protected:
  // Indexes follow the list in the file, including empty entries. In kThreeBars A is 0, B is 2 and
  // C is 3; index 1 has no widget to measure.
  Widget* Bar(int index) const { return m_Tree.Get(m_Startup.GetProgressBars().at(static_cast<size_t>(index))); }
  float Width(int index) const { return Bar(index)->Rect().GetSize().x; }
  Widget& LoadString(const char* json) {
    engine::ui::ScreenLoader loader;
    auto loaded = loader.LoadString(json, "Startup.json", m_Tree, nullptr);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return *loaded.root;
  }

  // Constructed before SetUp runs, so its constructor gets just the tree and the tweens, which are
  // base-class members and exist by then.
  StartupScreenComponent m_Startup{m_Tree, m_Tweens};
};

TEST_F(StartupScreenTest, TheStartupCanvasLoadsAndStartsWithTheBarsReset) {
  sniper::test::LogCapture log;
  ASSERT_TRUE(m_Startup.Load(sniper::test::AssetsDir() / StartupScreenComponent::kScreenAsset));
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_FLOAT_EQ(m_Startup.GetBarEndWidth(), 616.0f);
  ASSERT_EQ(m_Startup.GetProgressBars().size(), 1u);
  EXPECT_FLOAT_EQ(Width(0), m_Startup.GetBarStartWidth());
  EXPECT_EQ(m_Startup.GetBackgrounds().size(), 2u);
  EXPECT_TRUE(m_Tree.IsAlive(m_Startup.GetSplashRoot()));
  EXPECT_TRUE(m_Startup.IsLoadingCoverShown());
  EXPECT_FALSE(m_Startup.IsSplashHiding());

  // The launch's first update: the splash fades in on the game clock and the cover goes at once.
  m_Tree.Get(m_Startup.GetSplashRoot())->GetComponent<engine::ui::CanvasGroup>()->SetAlpha(0.0f);
  // Alpha was set to 0 first so that the fade can be seen. It takes 0.2 seconds, or 12 frames: 6
  // give 0.5, and 13 leave one frame spare for rounding.
  m_Startup.ShowSplashAndFinish();
  EXPECT_FALSE(m_Startup.IsLoadingCoverShown());
  EXPECT_FLOAT_EQ(Width(0), 616.0f);
  Steps(6);
  EXPECT_NEAR(m_Startup.GetSplashAlpha(), 0.5f, 1e-4f);
  Steps(7);
  EXPECT_FLOAT_EQ(m_Startup.GetSplashAlpha(), 1.0f);

  // Later start-up calls find the bars full: nothing moves, the hidden cover stays hidden.
  m_Startup.SetProgress(0.9f, 0.1f);
  m_Startup.CompleteProgress(0.0f);
  EXPECT_FALSE(m_Startup.IsLoadingCoverShown());
  EXPECT_EQ(m_Tweens.Count(), 0);
}

TEST_F(StartupScreenTest, ABarPastTheTargetCallsBackAtOnceAndLeavesTheLaterBars) {
  ASSERT_TRUE(m_Startup.Bind(LoadString(kThreeBars)));
  // The target is 0.5 * 600 = 300, so 400 already lies past it. The callback runs inside
  // SetProgress and the walk over the bars ends there, which is why B and C stay at 0 even after
  // 90 frames, longer than the one-second animation.
  Bar(0)->Rect().SetWidth(400.0f);
  int callbacks = 0;
  m_Startup.SetProgress(0.5f, 1.0f, [&callbacks] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  Steps(90);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FLOAT_EQ(Width(0), 400.0f) << "bars never shrink";
  EXPECT_FLOAT_EQ(Width(2), 0.0f);
  EXPECT_FLOAT_EQ(Width(3), 0.0f);
}

TEST_F(StartupScreenTest, EveryBarThatMovesCallsBackWhenItArrives) {
  ASSERT_TRUE(m_Startup.Bind(LoadString(kThreeBars)));
  int callbacks = 0;
  // The animation lasts 0.25 * 60 = 15 frames: 10 are too few and 20 enough. The callback runs for
  // each bar that arrives, so code that must act once cannot rely on a single call when there are
  // several bars.
  m_Startup.SetProgress(0.5f, 0.25f, [&callbacks] { ++callbacks; });
  Steps(10);
  EXPECT_EQ(callbacks, 0);
  Steps(10);
  EXPECT_EQ(callbacks, 3) << "once per bar (the empty entry is skipped)";
  EXPECT_FLOAT_EQ(Width(0), 300.0f);
  EXPECT_FLOAT_EQ(Width(3), 300.0f);
}

TEST_F(StartupScreenTest, CompleteProgressAtGameSpeedZeroRunsOnRealTimeAndTheStoppedTweenNeverCallsBack) {
  ASSERT_TRUE(m_Startup.Load(sniper::test::AssetsDir() / StartupScreenComponent::kScreenAsset));
  // Fills the bar and hides the cover first, so that showing the cover below has something to
  // reset.
  m_Startup.CompleteProgress(0.0f);
  ASSERT_FALSE(m_Startup.IsLoadingCoverShown());
  // From here on the game delta is 0, and movement of the bars can come from real time alone.
  m_Time.SetTimeScale(0.0f);

  m_Startup.ShowLoadingCover();
  EXPECT_TRUE(m_Startup.IsLoadingCoverShown());
  EXPECT_FLOAT_EQ(Width(0), 0.0f) << "reset to the start";
  Steps(3);
  int stale = 0;
  m_Startup.SetProgress(0.9f, 0.5f, [&stale] { ++stale; });
  Steps(3);
  const float stoppedAt = Width(0);
  EXPECT_GT(stoppedAt, 0.0f);
  EXPECT_LT(stoppedAt, 0.9f * 616.0f);

  // The running tween is stopped for good, so its callback must not run even later. The new one
  // starts from the current width and takes 0.1 * 60 = 6 frames: the cover is still there after 5
  // and gone after 7.
  m_Startup.CompleteProgress(0.1f);
  EXPECT_FLOAT_EQ(Width(0), stoppedAt) << "the running animation stops where it is";
  Steps(5);
  EXPECT_TRUE(m_Startup.IsLoadingCoverShown());
  Steps(2);
  EXPECT_FALSE(m_Startup.IsLoadingCoverShown()) << "about 0.1 s of real time";
  EXPECT_FLOAT_EQ(Width(0), 616.0f);
  Steps(60);
  EXPECT_EQ(stale, 0);
}

TEST_F(StartupScreenTest, ShowLoadingCoverRunsToNinetyPercentInHalfASecond) {
  ASSERT_TRUE(m_Startup.Load(sniper::test::AssetsDir() / StartupScreenComponent::kScreenAsset));
  m_Startup.HideLoadingCover();
  m_Startup.ShowLoadingCover(true);
  // Half a second is 30 frames, and one more absorbs rounding. The bar stops at 0.9 * 616 = 554.4
  // and waits there until CompleteProgress fills it and hides the cover.
  Steps(31);
  EXPECT_NEAR(Width(0), 0.9f * 616.0f, 1e-3f);
  EXPECT_TRUE(m_Startup.IsLoadingCoverShown()) << "no callback hides it";
  m_Startup.CompleteProgress(0.0f);
  EXPECT_FALSE(m_Startup.IsLoadingCoverShown());
}

TEST_F(StartupScreenTest, HideSplashFadesOnceThenDestroysTheSplash) {
  ASSERT_TRUE(m_Startup.Load(sniper::test::AssetsDir() / StartupScreenComponent::kScreenAsset));
  int unloads = 0;
  m_Startup.SetUnloadUnusedAssets([&unloads] { ++unloads; });
  m_Startup.HideSplash();
  EXPECT_TRUE(m_Startup.IsSplashHiding());
  Steps(6);
  EXPECT_NEAR(m_Startup.GetSplashAlpha(), 0.5f, 1e-4f);
  // A fade started afresh would be at full length again, whereas the running one goes below 0.5 in
  // the next frame.
  m_Startup.HideSplash();
  Steps(1);
  EXPECT_LT(m_Startup.GetSplashAlpha(), 0.5f) << "the second call did not restart the fade";
  Steps(10);
  EXPECT_FALSE(m_Tree.IsAlive(m_Startup.GetSplashRoot()));
  EXPECT_EQ(unloads, 1);
  // The splash widget no longer exists, so both calls must cope with a dead handle and must not
  // trigger a second unload.
  m_Startup.HideSplash();
  m_Startup.ShowSplashAndFinish();
  Steps(20);
  EXPECT_EQ(unloads, 1);
}

TEST_F(StartupScreenTest, BackgroundsCoverTheScreenAtTheDesignAspect) {
  struct Case {
    int width;
    int height;
    float match;
    glm::vec2 size;
  };
  // The design size is 1920x1080. At 1440x1080 matching the width gives a canvas of 1920x1440
  // units, and covering 1440 in height at 16:9 takes a width of 2560. At 3840x1080 matching the
  // height keeps the scale at 1, so a width of 3840 needs a height of 2160.
  const Case cases[] = {
      {1920, 1080, 0.0f, {1920.0f, 1080.0f}},  // exactly the design aspect: match width
      {1280, 720, 0.0f, {1920.0f, 1080.0f}},
      {1440, 1080, 0.0f, {2560.0f, 1440.0f}},  // narrower: cropped left and right
      {3840, 1080, 1.0f, {3840.0f, 2160.0f}},  // twice as wide: as wide as the screen, cropped top and bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // The size has to be set before Load, because the match value and the background sizes are
    // read straight after it with no frame in between.
    m_Tree.SetScreenSize(c.width, c.height);
    StartupScreenComponent startup(m_Tree, m_Tweens);
    ASSERT_TRUE(startup.Load(sniper::test::AssetsDir() / StartupScreenComponent::kScreenAsset));
    const Widget* root = m_Tree.Get(startup.GetRoot());
    EXPECT_FLOAT_EQ(root->GetComponent<engine::ui::CanvasScaler>()->GetMatchWidthOrHeight(), c.match);
    for (const auto& background : startup.GetBackgrounds()) {
      const glm::vec2 size = m_Tree.Get(background)->Rect().GetSize();
      EXPECT_FLOAT_EQ(size.x, c.size.x);
      EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
  }
}

TEST_F(StartupScreenTest, ACanvasWithoutTheLayoutIsRefusedAndUnknownPathsAreEmptyEntries) {
  sniper::test::LogCapture log;
  // A widget without the StartupScreen component makes Bind return false with one error.
  EXPECT_FALSE(m_Startup.Bind(m_Tree.CreateWidget("Bare")));
  EXPECT_EQ(log.ErrorCount(), 1);
  log.Clear();
  ASSERT_TRUE(m_Startup.Bind(LoadString(R"({"format": 1, "root": {"name": "S",
      "components": [ {"type": "StartupScreen", "progressBars": ["Missing"], "splashRoot": "Nope"} ] }})")));
  // There is one error for "Missing" and one for "Nope", yet Bind succeeds. The calls after it
  // must skip the empty entries without logging more, so the count is still 2 at the end.
  EXPECT_EQ(log.ErrorCount(), 2);
  m_Startup.SetProgress(1.0f, 0.1f);
  m_Startup.HideSplash();
  m_Startup.ShowLoadingCover();
  Steps(30);
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(UpdateDialogParamsTest, ModeDecidesTheButtons) {
  struct Case {
    int mode;
    bool confirm;
    bool cancel;
  };
  // Mode is a plain int, so values outside 1 to 3 can occur. Mode 1 shows both buttons, 2 confirm
  // alone, 3 cancel alone, and 0, 4 and -1 show neither.
  for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, true}, Case{0, false, false},
                        Case{4, false, false}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.mode);
    UpdateDialogParams params;
    params.Mode = c.mode;
    EXPECT_EQ(params.ShowsConfirmButton(), c.confirm);
    EXPECT_EQ(params.ShowsCancelButton(), c.cancel);
  }
  EXPECT_STREQ(ToString(UpdateDialogMode::CancelOnly), "CancelOnly");
  // A fresh object has no confirm action, so code that runs it has to test it first.
  UpdateDialogParams empty;
  EXPECT_FALSE(empty.ConfirmAction);
  EXPECT_TRUE(empty.Title.empty());
}

}  // namespace
}  // namespace sniper::core::test
