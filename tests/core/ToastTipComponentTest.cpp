/*
 * Checks how a canvas scaler is matched to the screen shape and how the toast layer is loaded from
 * a JSON asset. Loading finds the TipRoot widget, gives the layer's canvas the component's sorting
 * order and matches its scaler to the current screen. Widgets can then be adopted under TipRoot
 * with their pose reset. If loading fails, adoption fails too and leaves the widget where it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/screens/CanvasMatch.h"
#include "core/screens/ToastTipComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::core {
namespace {

TEST(CanvasMatch, ALayerKeepsItsReferenceWidthUpToTheReferenceAspectAndItsHeightBeyond) {
  struct Case {
    int width;
    int height;
    float match;
  };
  // The reference aspect is 1920 / 1080, about 1.78. 2400 by 1080 is about 2.22, so it is wider
  // and gets 1 (height); 1440 by 1080 is about 1.33 and gets 0 (width). An equal aspect, as in
  // 1280 by 720, counts as not wider.
  const Case cases[] = {
      {2400, 1080, 1.0f}, {1440, 1080, 0.0f}, {1920, 1080, 0.0f}, {1280, 720, 0.0f}, {1080, 1920, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::ui::CanvasScaler scaler;
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    // Starts at 0.5, a value no case expects, so a call that returned true without setting the
    // match would be caught.
    scaler.SetMatchWidthOrHeight(0.5f);
    ASSERT_TRUE(MatchScalerToScreen(scaler, c.width, c.height));
    EXPECT_FLOAT_EQ(scaler.GetMatchWidthOrHeight(), c.match);
  }
  engine::ui::CanvasScaler scaler;
  scaler.SetMatchWidthOrHeight(0.5f);
  // A zero width has no usable aspect, so the call reports false and leaves the scaler alone.
  EXPECT_FALSE(MatchScalerToScreen(scaler, 0, 1080));
  EXPECT_FLOAT_EQ(scaler.GetMatchWidthOrHeight(), 0.5f) << "nothing changed";
}

class ToastTipComponentTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is returned. Each call writes to the same file name and replaces what was there.
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path file = m_Dir.Path() / "TipLayer.json";
    std::ofstream(file) << text;
    return file;
  }

  test::TempDir m_Dir;
  engine::ui::WidgetTree m_Tree;
  ToastTipComponent m_Tips{m_Tree};
};

TEST_F(ToastTipComponentTest, TheGamesLayerDrawsAboveEveryGroupAndAdoptsWidgetsWithTheirPoseReset) {
  ASSERT_TRUE(m_Tips.Load(test::AssetsDir() / ToastTipComponent::kLayerAsset));
  engine::ui::Widget* tipRoot = m_Tips.GetTipRoot();
  ASSERT_NE(tipRoot, nullptr);
  const auto* canvas = tipRoot->Parent()->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->EffectiveSortingOrder(), ToastTipComponent::kSortingOrder);

  engine::ui::Widget& panel = m_Tree.CreateWidget("Panel");
  // Position, rotation and scale all start away from their defaults, so each reset can be seen.
  panel.Rect().SetLocalPosition({40.0f, -12.0f, 0.0f});
  panel.Rect().SetLocalRotationDegrees(30.0f);
  panel.Rect().SetLocalScale(glm::vec3(2.0f));
  ASSERT_TRUE(m_Tips.Adopt(panel));
  EXPECT_EQ(panel.Parent(), tipRoot);
  EXPECT_EQ(panel.Rect().GetLocalPosition(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(panel.Rect().GetLocalRotationDegrees(), 0.0f);
  EXPECT_EQ(panel.Rect().GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(ToastTipComponentTest, AnAuthoredScalerIsMatchedToTheScreenAndTheOrderIsTheLayers) {
  // The screen size is set before Load, which uses it for the match. At 2400 by 1080 the authored
  // match of 0 must become 1, and the authored sorting order of 7 must give way to the layer's
  // own.
  m_Tree.SetScreenSize(2400, 1080);
  ASSERT_TRUE(m_Tips.Load(Write(R"({"format": 1, "root": {"name": "Tips",
      "components": [{"type": "Canvas", "sortingOrder": 7},
                     {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "match": 0}],
      "children": [{"name": "TipRoot"}]}})")));
  const engine::ui::Widget* layer = m_Tips.GetTipRoot()->Parent();
  EXPECT_FLOAT_EQ(layer->GetComponent<engine::ui::CanvasScaler>()->GetMatchWidthOrHeight(), 1.0f);
  EXPECT_EQ(layer->GetComponent<engine::ui::Canvas>()->GetSortingOrder(), ToastTipComponent::kSortingOrder);
}

TEST_F(ToastTipComponentTest, ALayerWithoutATipRootLogsOneErrorAndAdoptsNothing) {
  // Covers two failures: a readable layer with no TipRoot child, then a file that does not exist.
  // The capture is made anew in each pass, so each failure has to log exactly one error by itself.
  for (const bool written : {true, false}) {
    test::LogCapture log;
    EXPECT_FALSE(m_Tips.Load(
        written ? Write(R"({"format": 1, "root": {"name": "Tips", "components": [{"type": "Canvas"}]}})")
                : m_Dir.Path() / "absent.json"));
    std::string lines;
    for (const test::LogCapture::Line& line : log.Lines()) {
      lines += line.text + "\n";
    }
    EXPECT_EQ(log.ErrorCount(), 1) << lines;
  }
  EXPECT_FALSE(m_Tips.IsLoaded());
  engine::ui::Widget& panel = m_Tree.CreateWidget("Panel");
  EXPECT_FALSE(m_Tips.Adopt(panel));
  EXPECT_EQ(panel.Parent(), nullptr);
}

}  // namespace
}  // namespace sniper::core
