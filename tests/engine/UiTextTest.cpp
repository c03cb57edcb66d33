/*
 * Measures text through Text components and FontMetrics, and checks that the sizes come from the
 * font and are given in layout units. A Text takes its metrics from the font and its scale from
 * the canvas above it, so the tests build a small tree with a canvas root and labels below it.
 * FontMetrics caches by path, which also covers fonts that could not be loaded.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine::ui {
namespace {

// Adds a new label on each call, so one parent collects several widgets with the same name. The
// returned reference points into the tree and must not outlive it.
Text& MakeText(WidgetTree& tree, Widget& parent, const std::string& content, int size) {
  Widget& w = tree.CreateWidget("Label", &parent);
  auto& text = w.AddComponent<Text>();
  text.SetText(content);
  text.SetFontSize(size);
  return text;
}

TEST(UiTextTest, PreferredWidthComesFromTheFontAndIsStable) {
  // Must be an assert: the fallback metric of half the font size per character would give 8 * 10 =
  // 80 for "Headshot", which also lies within the bounds below.
  ASSERT_TRUE(FontMetrics::Get().IsLoaded()) << "DejaVu Sans is part of the stack";
  WidgetTree tree;
  Widget& root = tree.CreateWidget("Canvas");
  root.AddComponent<Canvas>();
  Text& text = MakeText(tree, root, "Headshot", 20);
  const float width = text.GetPreferredWidth();
  EXPECT_GT(width, 60.0f);
  EXPECT_LT(width, 120.0f);
  // Same text, same width, every time and in a fresh tree.
  WidgetTree other;
  Widget& otherRoot = other.CreateWidget("Canvas");
  otherRoot.AddComponent<Canvas>();
  EXPECT_EQ(MakeText(other, otherRoot, "Headshot", 20).GetPreferredWidth(), width);
  // Proportional advances: narrow glyphs are narrower, double size is double width.
  EXPECT_LT(MakeText(tree, root, "iiii", 20).GetPreferredWidth(), MakeText(tree, root, "WWWW", 20).GetPreferredWidth());
  EXPECT_NEAR(MakeText(tree, root, "Headshot", 40).GetPreferredWidth(), 2.0f * width, 1e-3f);
  // The widest line counts; an empty text needs nothing.
  EXPECT_EQ(MakeText(tree, root, "Headshot\nHi", 20).GetPreferredWidth(), width);
  EXPECT_EQ(MakeText(tree, root, "", 20).GetPreferredWidth(), 0.0f);
  EXPECT_GT(MakeText(tree, root, "A\nB", 20).GetPreferredHeight(), MakeText(tree, root, "A", 20).GetPreferredHeight());
}

TEST(UiTextTest, PreferredWidthIsInLayoutUnitsUnderAScaledCanvas) {
  WidgetTree tree;
  // Both axes are twice the reference, so the factor is 2 whichever axis the scaler follows.
  tree.SetScreenSize(3840, 2160);
  Widget& root = tree.CreateWidget("Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>().SetReferenceResolution({1920.0f, 1080.0f});
  Text& text = MakeText(tree, root, "Reward x2", 30);
  EXPECT_FLOAT_EQ(text.PixelsPerUnit(), 2.0f);
  WidgetTree flat;
  Widget& flatRoot = flat.CreateWidget("Canvas");
  flatRoot.AddComponent<Canvas>();
  // The label is measured at a scale of 2 here and 1 there, yet both widths agree, so a layout
  // does not shift with the resolution. The tolerance leaves room for rounding.
  EXPECT_NEAR(text.GetPreferredWidth(), MakeText(flat, flatRoot, "Reward x2", 30).GetPreferredWidth(), 1e-3f);
}

TEST(UiTextTest, MissingFontFallsBackToAFixedMetricWithOneError) {
  // The capture must exist before the first request for this path, since the error is logged on
  // that request and not on the repeat below.
  test::LogCapture log;
  const FontMetrics& missing = FontMetrics::Get("/nonexistent/font.ttf");
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_FLOAT_EQ(missing.LineWidth("abcd", 10.0f), 20.0f);
  // Counting bytes would give 10 here, because this letter takes two bytes in UTF-8.
  EXPECT_FLOAT_EQ(missing.LineWidth("é", 10.0f), 5.0f);  // one code point
  FontMetrics::Get("/nonexistent/font.ttf");
  EXPECT_EQ(log.CountContaining(log::Level::Error, "/nonexistent/font.ttf"), 1);
}

}  // namespace
}  // namespace sniper::engine::ui
