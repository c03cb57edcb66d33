/*
 * Runs the game in-process on copies of the assets that are each damaged in one way, and checks
 * what the player is told. Each row of a case table pairs a damaging function with the start
 * level, dialog text and error count expected from it. The loop copies the assets, damages the
 * copy, boots a host on it and runs frames until a fatal error is set. It then reads the dialog
 * and, after the host is gone, the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "procedures/StartupServices.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

// Bounds the wait for the error, so a game stuck in loading fails the test instead of hanging it.
constexpr std::int64_t kMaxFrames = 1800;

// Changes the first match only. ASSERT_NE returns from this function alone, so when the text is
// not found the failure is recorded and the file stays as it was.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// One fault in a copy of the shipped content. The player is never left on a frozen loading bar
// or an empty screen: one error names the cause, the start-up dialog says what is missing, and
// the game goes back to the menu (a level) or offers only to quit (the menu itself).
TEST(DamagedFiles, AMissingOrDamagedFileIsToldOnScreenAndNeverFreezesTheGame) {
  struct Case {
    const char* label;
    std::function<void(const std::filesystem::path& assets)> damage;
    std::int32_t startLevel;
    const char* message;
    std::string what;
    int errors;  // -1: one for each file that is gone, so at least one
  };
  // The table edits swap one cell and keep the tabs, so the other columns stay in place: 1004
  // becomes 1104 in the same row.
  const Case cases[] = {
      {"no entities folder", [](const auto& a) { std::filesystem::remove_all(a / "entities"); }, 1,
       procedures::kLevelUnplayableMessage, "the player's entity file", -1},
      {"no camera rigs", [](const auto& a) { std::filesystem::remove_all(a / "scenes" / "rigs"); }, 1,
       procedures::kLevelUnplayableMessage, "the level scene's camera rig", 2},
      {"the battle screen's id changed in the screen table",
       [](const auto& a) { Replace(a / "tables" / "UIForm.txt", "uibattleform\t1004", "uibattleform\t1104"); }, 1,
       procedures::kLevelUnplayableMessage, "the screen table's row of UIBattleForm", 1},
      {"no battle screen file", [](const auto& a) { std::filesystem::remove(a / "screens" / "UIBattleForm.json"); },
       1, procedures::kLevelUnplayableMessage, "the battle screen", 1},
      {"no home menu file", [](const auto& a) { std::filesystem::remove(a / "screens" / "UIHomeMenuForm.json"); }, 0,
       procedures::kCannotGoOnMessage, "screens/UIHomeMenuForm.json", 1},
      {"a table that does not parse", [](const auto& a) { Replace(a / "tables" / "Gun.txt", "gun101\t101\t", "gun101\tone\t"); }, 0,
       procedures::kCannotGoOnMessage, "tables/Gun.txt", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir assets;
    test::TempDir data;
    std::filesystem::copy(test::AssetsDir(), assets.Path(), std::filesystem::copy_options::recursive);
    c.damage(assets.Path());
    // Declared outside the host's block, so it outlives the host and also counts errors logged
    // during Quit and destruction.
    test::LogCapture log;
    {
      app::GameHostConfig config;
      config.assetsDir = assets.Path();
      config.dataDir = data.Path();
      config.startLevel = c.startLevel;
      config.wallClock = std::make_shared<engine::FixedWallClock>();
      app::GameHost host(config);
      ASSERT_TRUE(host.Boot());
      ASSERT_TRUE(host.RunUntil([&host] { return !host.FatalError().empty(); }, kMaxFrames));
      // The condition never holds, so this runs ten more frames: the dialog must still be up after
      // them.
      host.RunUntil([] { return false; }, 10);
      const core::AssetUpdateView& dialog = *host.Components().updateView;
      EXPECT_TRUE(dialog.IsVisible());
      EXPECT_EQ(dialog.GetTitle(), procedures::kDamagedFilesTitle);
      EXPECT_EQ(dialog.GetMessage(), fmt::format(fmt::runtime(c.message), c.what));
      if (c.startLevel != 0) {
        EXPECT_EQ(host.CurrentProcedureName(), "MenuPhase") << "the level gave way to the menu";
        dialog.PressConfirm();
        EXPECT_FALSE(dialog.IsVisible());
      }
      host.Quit();
    }
    if (c.errors < 0) {
      EXPECT_GE(log.ErrorCount(), 1);
    } else {
      EXPECT_EQ(log.ErrorCount(), c.errors);
    }
    // The screen size is static and outlives the host, so it is reset before the next case.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
}

}  // namespace
}  // namespace sniper::scenarios
