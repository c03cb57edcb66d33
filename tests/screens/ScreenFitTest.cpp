/*
 * Loads screen files and small inline screens through the ScreenLoader, runs ScreenFit on the
 * loaded root and checks the outcome in window pixels. The first test measures button rectangles
 * of shipped screens in several window shapes, the second the canvas scale that ScreenFit settles
 * on. The order is fixed: component types are registered, the tree gets its window size, the text
 * is loaded, and then Apply fits the root. A load that fails ends the test, because nothing after
 * it has a root to work on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/screens/ScreenFit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "screens/RewardScreens.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::screens::test {
namespace {

// A file that cannot be opened gives an empty string here, not an exception, so a wrong stem has
// to be noticed by the caller's check of the load result.
std::string ReadScreenFile(const std::string& stem) {
  std::ifstream in(sniper::test::AssetsDir() / "screens" / (stem + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every button of the screens a player meets first lies inside the window, on a 16:9 desktop
// window, a 4:3 one and a tall phone either way up, as the screen base fits them.
TEST(ScreenFit, TheButtonsOfTheDailyLevelBattleAndRewardScreensAreInsideEveryWindowShape) {
  RegisterRewardComponentTypes();
  struct Window {
    int width;
    int height;
  };
  const Window windows[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {1080, 2340}, {2340, 1080}};
  const char* screens[] = {"UISignInForm",   "UITaskForm",      "UIResultForm",       "UIPauseForm",
                           "UIContinueForm", "UIAirDropForm",   "UIGetCoinForm",      "UIOnlineBoxForm",
                           "UIGetBoxRewardForm", "UITryUseForm", "UIWeaponOfferForm", "UISettingForm",
                           "UIGMForm"};
  for (const char* stem : screens) {
    for (const Window window : windows) {
      SCOPED_TRACE(std::string(stem) + " at " + std::to_string(window.width) + "x" +
                   std::to_string(window.height));
      // A fresh tree for each pair of screen and window keeps widgets and sizes of the previous
      // pair out of the measurement.
      engine::ui::WidgetTree tree;
      tree.SetScreenSize(window.width, window.height);
      engine::ui::ScreenLoader loader;
      const engine::ui::ScreenLoadResult loaded =
          loader.LoadString(ReadScreenFile(stem), std::string(stem) + ".json", tree, nullptr);
      ASSERT_TRUE(loaded.ok) << loaded.error;
      core::ScreenFit::Apply(*loaded.root);
      const std::vector<engine::ui::Button*> buttons =
          loaded.root->GetComponentsInChildren<engine::ui::Button>(false);
      // Without this a screen that lost its buttons would pass, since the loop below would have
      // nothing to check.
      ASSERT_FALSE(buttons.empty());
      for (const engine::ui::Button* button : buttons) {
        const engine::ui::UiRect rect = button->GetWidget().Rect().GetWorldRect();
        // Half a pixel of rounding is allowed on each side: in a 1280 wide window a right edge at
        // 1280.5 passes and one at 1281 fails.
        EXPECT_GE(rect.Min().x, -0.5f) << button->GetWidget().Name();
        EXPECT_GE(rect.Min().y, -0.5f) << button->GetWidget().Name();
        EXPECT_LE(rect.Max().x, window.width + 0.5f) << button->GetWidget().Name();
        EXPECT_LE(rect.Max().y, window.height + 0.5f) << button->GetWidget().Name();
      }
    }
  }
}

TEST(ScreenFit, EachFrameShowsWholeAndAScalerOfTheFileStays) {
  RegisterRewardComponentTypes();
  struct Case {
    const char* settings;  // the root's extra components
    float expectedScale;   // on a 1280 x 720 window
  };
  // With no settings 1920 units span the width: 1280 / 1920 = 0.667. A portrait frame is limited
  // by the height instead: 720 / 1920 = 0.375. A scaler written in the file keeps its own factor
  // of 2, whatever the window.
  const Case cases[] = {
      {"", 1280.0f / 1920.0f},
      {R"(, {"type": "ScreenForm", "frame": "Portrait"})", 720.0f / 1920.0f},
      {R"(, {"type": "CanvasScaler", "mode": "ConstantPixelSize", "scaleFactor": 2})", 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    engine::ui::WidgetTree tree;
    tree.SetScreenSize(1280, 720);
    engine::ui::ScreenLoader loader;
    // The settings bring their own leading comma, so they can follow the Canvas entry directly and
    // the JSON stays valid.
    const std::string text =
        std::string(R"({"format": 1, "root": {"name": "Form", "components": [{"type": "Canvas"})") +
        c.settings + "]}}";
    const engine::ui::ScreenLoadResult loaded = loader.LoadString(text, "form.json", tree, nullptr);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    core::ScreenFit::Apply(*loaded.root);
    core::ScreenFit::Apply(*loaded.root);  // again: one scaler
    EXPECT_NEAR(loaded.root->GetComponent<engine::ui::Canvas>()->ScaleFactor(), c.expectedScale, 1e-5f);
    // This also holds for the case whose file brings a scaler: Apply must use that one and not add
    // a second beside it.
    EXPECT_EQ(loaded.root->GetComponents<engine::ui::CanvasScaler>().size(), 1u);
  }
  engine::ui::WidgetTree tree;
  engine::ui::ScreenLoader loader;
  // The capture has to exist before the load, or the error logged by it would not be counted.
  sniper::test::LogCapture log;
  const auto bad = loader.LoadString(
      R"({"format": 1, "root": {"name": "Form", "components": [{"type": "ScreenForm", "frame": "Square"}]}})",
      "bad.json", tree, nullptr);
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error.find("frame"), std::string::npos) << bad.error;
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::screens::test
