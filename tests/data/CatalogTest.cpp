/*
 * Checks that the catalogs turn table rows into the screen and sound descriptions the core helpers
 * ask for. The fixture parses a few small rows per table into m_Tables, and tests build catalogs
 * over that manager and look ids up. A missing row is a silent miss, while a missing table is an
 * error. The last test follows the catalogs from installation in the helpers to their removal.
 */
#include <gtest/gtest.h>

#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "data/catalog/GameCatalogs.h"
#include "data/tables/MusicRow.h"
#include "data/tables/SoundRow.h"
#include "data/tables/UIFormRow.h"
#include "data/tables/UiSoundRow.h"
#include "framework/datatable/DataTableManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

// A failed ASSERT leaves only this function, so SetUp goes on to the next table; gtest then skips
// the test body because a fatal failure was recorded.
template <typename TRow>
void Parse(framework::DataTableManager& tables, const char* text) {
  const auto result = tables.CreateDataTable<TRow>().ParseText(text, TRow::kTableName);
  ASSERT_TRUE(result.success) << result.error;
}

class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cells are separated by tabs and the third one is empty here. The "#" line must be skipped as
    // a comment, and the last two cells are the multi-instance and pause flags, which differ
    // between rows so that a swap would show.
    Parse<UIFormRow>(m_Tables,
                     "# screens\n"
                     "home\t1001\t\tscreens/UIHomeMenuForm.json\tMain\tFALSE\tFALSE\n"
                     "tip\t1018\t\tscreens/UITipForm.json\tTip\tTRUE\tFALSE\n"
                     "setting\t1002\t\tscreens/UISettingForm.json\tPopup\tFALSE\tTRUE\n");
    // The last cell picks the file extension and the paths carry none: FALSE turns sounds/fire_01
    // into sounds/fire_01.wav, TRUE turns sounds/wind into sounds/wind.mp3.
    Parse<SoundRow>(m_Tables,
                    "fire\t10002\t\tsounds/fire_01\t128\tFALSE\t0.9\t0.0\t500.0\tFALSE\n"
                    "wind\t10023\t\tsounds/wind\t64\tTRUE\t0.5\t1.0\t300.0\tTRUE\n");
    Parse<UiSoundRow>(m_Tables, "tab\t10010\t\tsounds/ui/tab\t120\t0.4\tFALSE\n");
    Parse<MusicRow>(m_Tables, "main\t1\t\tBgm Main\tmusic/bgm_main\tFALSE\t0.6\n");
  }
  // Catalogs are built over this manager as locals of the test bodies, so they are gone before it
  // is destroyed.
  framework::DataTableManager m_Tables;
};

TEST_F(CatalogTest, ScreenRowsGiveAssetPathGroupAndFlags) {
  const UIFormCatalog catalog(m_Tables);
  struct Case {
    core::UIFormId id;
    const char* assetPath;
    const char* group;
    bool multi;
    bool pause;
  };
  const Case cases[] = {
      {core::UIFormId::UIHomeMenuForm, "screens/UIHomeMenuForm.json", "Main", false, false},
      {core::UIFormId::UITipForm, "screens/UITipForm.json", "Tip", true, false},
      {core::UIFormId::UISettingForm, "screens/UISettingForm.json", "Popup", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(core::ToString(c.id));
    const auto info = catalog.FindUIForm(c.id);
    // Fatal, since reading through an empty optional is undefined behaviour.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->assetPath, c.assetPath);
    EXPECT_EQ(info->groupName, c.group);
    EXPECT_EQ(info->allowMultiInstance, c.multi);
    EXPECT_EQ(info->pauseCoveredUIForm, c.pause);
  }
  // Capturing starts after the successful lookups, so the count belongs to the one miss below.
  sniper::test::LogCapture log;
  EXPECT_FALSE(catalog.FindUIForm(core::UIFormId::UIGMForm).has_value());
  EXPECT_EQ(log.ErrorCount(), 0) << "an id without a row is silent";
}

TEST_F(CatalogTest, SoundRowsGiveTheirParametersAndTheExtensionOfTheMp3Flag) {
  const SoundCatalog catalog(m_Tables);
  const auto fire = catalog.FindSound(core::SoundId::fire_01);
  ASSERT_TRUE(fire.has_value());
  EXPECT_EQ(fire->assetPath, "sounds/fire_01.wav");
  EXPECT_EQ(fire->priority, 128);
  EXPECT_FALSE(fire->loop);
  EXPECT_FLOAT_EQ(fire->volume, 0.9f);
  EXPECT_FLOAT_EQ(fire->spatialBlend, 0.0f);
  EXPECT_FLOAT_EQ(fire->maxDistance, 500.0f);
  const auto wind = catalog.FindSound(core::SoundId::wind);
  ASSERT_TRUE(wind.has_value());
  EXPECT_EQ(wind->assetPath, "sounds/wind.mp3");
  EXPECT_TRUE(wind->loop);
  EXPECT_FLOAT_EQ(wind->spatialBlend, 1.0f);

  const auto tab = catalog.FindUiSound(core::UISoundId::tab);
  ASSERT_TRUE(tab.has_value());
  EXPECT_EQ(tab->assetPath, "sounds/ui/tab.wav");
  EXPECT_EQ(tab->priority, 120);
  EXPECT_FLOAT_EQ(tab->volume, 0.4f);

  const auto music = catalog.FindMusic(core::MusicId::bgm_main);
  ASSERT_TRUE(music.has_value());
  EXPECT_EQ(music->assetPath, "music/bgm_main.wav");
  EXPECT_FLOAT_EQ(music->volume, 0.6f);

  // The fixture has no rows for these three ids, but their tables exist, so the misses must log
  // nothing.
  sniper::test::LogCapture log;
  EXPECT_FALSE(catalog.FindSound(core::SoundId::headshot).has_value());
  EXPECT_FALSE(catalog.FindUiSound(core::UISoundId::start).has_value());
  EXPECT_FALSE(catalog.FindMusic(core::MusicId::bgm_shop).has_value());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CatalogTest, AMissingTableLogsOneErrorPerLookup) {
  // No table was created in this manager, unlike the missing rows above; three lookups must give
  // exactly three errors.
  framework::DataTableManager empty;
  const UIFormCatalog forms(empty);
  const SoundCatalog sounds(empty);
  sniper::test::LogCapture log;
  EXPECT_FALSE(forms.FindUIForm(core::UIFormId::UIHomeMenuForm).has_value());
  EXPECT_FALSE(sounds.FindSound(core::SoundId::fire_01).has_value());
  EXPECT_FALSE(sounds.FindMusic(core::MusicId::bgm_main).has_value());
  EXPECT_EQ(log.ErrorCount(), 3);
}

TEST_F(CatalogTest, InstalledCatalogsServeTheHelpersUntilTheyGoAway) {
  {
    // The inner block ends the catalogs' life before the last checks. Their destruction must clear
    // the helpers' pointers, which would otherwise dangle.
    const GameCatalogs catalogs(m_Tables);
    catalogs.Install();
    EXPECT_EQ(core::UIHelper::GetFormCatalog(), &catalogs.Forms());
    EXPECT_EQ(core::SoundHelper::GetSoundCatalog(), &catalogs.Sounds());
    EXPECT_EQ(core::SoundHelper::GetSoundSwitch(), &catalogs.SoundSwitch());
    EXPECT_FALSE(catalogs.SoundSwitch().IsSoundDisabled()) << "world sounds are on by default";
  }
  EXPECT_EQ(core::UIHelper::GetFormCatalog(), nullptr);
  EXPECT_EQ(core::SoundHelper::GetSoundCatalog(), nullptr);
  EXPECT_EQ(core::SoundHelper::GetSoundSwitch(), nullptr);
}

}  // namespace
}  // namespace sniper::data
