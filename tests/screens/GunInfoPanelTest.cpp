/*
 * Checks how a gun's stat is compared and drawn. GunInfoPanel::CompareValues turns a new and an
 * old value into two bar widths, a raw difference and a verdict, and GunStatBar::SetStat writes
 * that result to the widgets of one bar. The first test takes its cases through both steps on a
 * screen file from the assets; the others cover the rounding of the difference text and a form
 * without the expected widgets.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "screens/GunInfoPanel.h"
#include "screens/GunStatBar.h"
#include "screens/RewardScreens.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::screens::test {
namespace {

// The front width is the smaller of the two and the back width the larger, whichever value is new.
// A width is 0.1 + 0.8 * (value - low) / (high - low), so 7.5 and 5 in 0..10 give 0.7 and 0.5.
// Where lower is better the fraction counts down from high: 2 gives 0.74 and 4 gives 0.58.
struct BarCase {
  const char* name;
  float high, low, newValue, oldValue;
  bool higherIsBetter;
  float front, back;
  bool better;
  const char* diffText;
};

// Bounds 0..10 unless a case says otherwise; the bars span 0.1 to 0.9 of their width inside them.
constexpr BarCase kBarCases[] = {
    {"a better value", 10.0f, 0.0f, 7.5f, 5.0f, true, 0.5f, 0.7f, true, "+2.5"},
    {"a worse value", 10.0f, 0.0f, 2.5f, 5.0f, true, 0.3f, 0.5f, false, "-2.5"},
    {"an equal value", 10.0f, 0.0f, 5.0f, 5.0f, true, 0.5f, 0.5f, false, ""},
    {"a value beyond the bounds, not clamped", 10.0f, 0.0f, 15.0f, 5.0f, true, 0.5f, 1.3f, true, "+10"},
    {"a lower-is-better gain: a negative difference in the better colour", 10.0f, 0.0f, 2.0f, 4.0f, false, 0.58f,
     0.74f, true, "-2"},
    {"equal bounds: both bars at their start", 3.0f, 3.0f, 3.0f, 1.0f, true, 0.1f, 0.1f, false, "+2"},
};

TEST(GunInfoPanel, EachBarComparesTheNewValueWithTheOldInsideTheBounds) {
  RegisterRewardComponentTypes();
  sniper::test::LogCapture log;
  engine::ui::WidgetTree tree;
  tree.SetScreenSize(1280, 720);
  engine::ui::ScreenLoader loader;
  const engine::ui::ScreenLoadResult loaded =
      loader.LoadString(level::test::ReadAssetText(sniper::test::AssetsDir() / "screens/UITryUseForm.json"),
                        "UITryUseForm.json", tree, nullptr);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  engine::ui::Widget* panelWidget = loaded.root->Find("Panel/GunInfo");
  ASSERT_NE(panelWidget, nullptr);
  const GunInfoPanel panel(*panelWidget);
  ASSERT_EQ(panel.GetBarCount(), 5u) << "one bar per gun attribute";
  engine::ui::Widget* barWidget = panelWidget->Find("Bars/Bar0");
  ASSERT_NE(barWidget, nullptr);
  const GunStatBar bar(*barWidget);
  const auto* top = barWidget->Find("Track/Top");
  const auto* bottom = barWidget->Find("Track/Bottom");
  const auto* diff = barWidget->Find("Diff")->GetComponent<engine::ui::Text>();

  for (const BarCase& c : kBarCases) {
    SCOPED_TRACE(c.name);
    GunStatBar::Stat stat = GunInfoPanel::CompareValues(c.high, c.low, c.newValue, c.oldValue, c.higherIsBetter);
    EXPECT_NEAR(stat.frontScale, c.front, 1e-5f);
    EXPECT_NEAR(stat.backScale, c.back, 1e-5f);
    EXPECT_EQ(stat.better, c.better);
    // The sign is not flipped where lower is better: new 2 against old 4 stays -2, and only the
    // flag calls it a gain.
    EXPECT_FLOAT_EQ(stat.difference, c.newValue - c.oldValue) << "the raw difference";

    stat.title = "Range";
    stat.valueText = "12";
    bar.SetStat(stat, 0.0f);
    EXPECT_NEAR(top->Rect().GetLocalScale().x, c.front, 1e-5f) << "without a tween: at once";
    EXPECT_NEAR(bottom->Rect().GetLocalScale().x, c.back, 1e-5f);
    EXPECT_EQ(top->Rect().GetLocalScale().y, 1.0f) << "only the width changes";
    EXPECT_EQ(diff->GetText(), c.diffText);
    // The colour follows the flag and not the sign, so the equal-bounds case shows "+2" in the
    // minus colour.
    const glm::vec4 expected = c.better ? GunStatBar::kPlusColor : GunStatBar::kMinusColor;
    EXPECT_EQ(diff->GetColor(), expected);
    EXPECT_EQ(bottom->GetComponent<engine::ui::Graphic>()->GetColor(), expected);
    EXPECT_EQ(top->GetComponent<engine::ui::Graphic>()->GetColor(), GunStatBar::kTopColor);
    EXPECT_EQ(barWidget->Find("Name")->GetComponent<engine::ui::Text>()->GetText(), "Range");
    EXPECT_EQ(barWidget->Find("Value")->GetComponent<engine::ui::Text>()->GetText(), "12");
  }

  // Cleared bars shrink to width 0, below the 0.1 that a value at the start of the range gets, so
  // no stat and the poorest stat look different.
  panel.ClearAttributes();
  EXPECT_EQ(top->Rect().GetLocalScale().x, 0.0f);
  EXPECT_EQ(bottom->Rect().GetLocalScale().x, 0.0f);
  EXPECT_EQ(diff->GetText(), "");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(GunInfoPanel, TheDifferenceIsRoundedToHundredthsMidpointToEven) {
  // 0.125 is exact in binary and so a true midpoint: half to even gives 0.12 where half away from
  // zero would give 0.13. Zero yields no text, and trailing zeros are dropped.
  const std::pair<float, const char*> cases[] = {
      {0.0f, ""}, {0.125f, "+0.12"}, {-0.135f, "-0.14"}, {1.0f, "+1"}, {-3.456f, "-3.46"}};
  for (const auto& [difference, text] : cases) {
    EXPECT_EQ(GunStatBar::FormatDifference(difference), text) << difference;
  }
}

TEST(GunInfoPanel, APanelOrBarWithoutItsFieldsShowsNothingAndSaysSoOnce) {
  RegisterRewardComponentTypes();
  sniper::test::LogCapture log;
  engine::ui::WidgetTree tree;
  engine::ui::ScreenLoader loader;
  const auto loaded = loader.LoadString(R"({"format": 1, "root": {"name": "Form", "components": []}})", "bare.json",
                                        tree, nullptr);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const GunInfoPanel panel(*loaded.root);
  EXPECT_EQ(panel.GetBarCount(), 0u);
  panel.ClearAttributes();
  const GunStatBar bar(*loaded.root);
  bar.SetStat({"Range", "1", 1.0f, 0.5f, 0.6f, true}, 0.0f);
  // Two objects were built on the bare root, and the calls made on them afterwards must not raise
  // the total above two.
  EXPECT_EQ(log.ErrorCount(), 2);
}

}  // namespace
}  // namespace sniper::screens::test
