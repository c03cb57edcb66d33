/*
 * Checks that level time records survive a save and a new launch while the override values start
 * afresh, and that the record text can be parsed and rebuilt. The first test runs two worlds one
 * after the other over a single directory; the second calls the static parser and report builder
 * without a world.
 */
#include <gtest/gtest.h>

#include "tests/data/DailyFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using test::DailyWorld;

TEST(GmDataModuleTest, TheLastPlayOfALevelReplacesItsRecordAndEveryRecordIsSavedAtOnce) {
  // Outlives both worlds, as the directory is what carries the records from the first to the
  // second.
  sniper::test::TempDir dir;
  {
    DailyWorld world(dir.Path());
    world.Launch();
    GmDataModule& gm = world.Get<GmDataModule>();
    EXPECT_EQ(gm.SensitivityOverride, -1.0f);
    EXPECT_EQ(gm.CameraSmoothingOverride, 0.0f);
    gm.AddLevelTimeRecord(7, {1.5, 2.25}, 40.0);
    gm.AddLevelTimeRecord(3, {}, 12.0);
    // Replaces the whole record of level 7: its aim times become {0.5}, not {1.5, 2.25, 0.5}.
    gm.AddLevelTimeRecord(7, {0.5}, 31.5);
    EXPECT_EQ(gm.LevelTimeRecords.size(), 2u);
    EXPECT_EQ(gm.LevelTimeRecords.at(7), (LevelTimeRecord{7, {0.5}, 31.5}));
    gm.SensitivityOverride = 0.8f;
    ASSERT_TRUE(world.Save());
  }
  DailyWorld later(dir.Path());
  later.Launch();
  const GmDataModule& gm = later.Get<GmDataModule>();
  // The 0.8 set before the save is not restored; a new launch begins at -1 again.
  EXPECT_EQ(gm.SensitivityOverride, -1.0f);
  ASSERT_EQ(gm.LevelTimeRecords.size(), 2u);
  EXPECT_EQ(gm.LevelTimeRecords.at(3), (LevelTimeRecord{3, {}, 12.0}));
  EXPECT_EQ(gm.LevelTimeRecords.at(7), (LevelTimeRecord{7, {0.5}, 31.5}));
}

TEST(GmDataModuleTest, TheReaderSplitsAtStarsSkipsBlankPiecesAndLogsAPieceThatIsNoRecord) {
  // Splits into seven pieces: level 2, a blank, level 4, two bad ones, level 2 again and a blank.
  // That makes two errors and two records, with the later level 2 winning.
  const std::string text =
      "{\"LevelId\": 2, \"AimTime\": [1.0], \"LevelTime\": 9.5}\n  *  \n\n*"
      "{\"LevelId\": 4, \"AimTime\": [], \"LevelTime\": 3}*not json*{\"LevelId\": \"x\"}*"
      "{\"LevelId\": 2, \"AimTime\": [2.0], \"LevelTime\": 1}\n*\n";
  sniper::test::LogCapture log;
  const auto records = GmDataModule::ParseLevelTimeRecords(text);
  EXPECT_EQ(log.ErrorCount(), 2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records.at(2), (LevelTimeRecord{2, {2.0}, 1.0}));
  EXPECT_EQ(records.at(4), (LevelTimeRecord{4, {}, 3.0}));
  EXPECT_TRUE(GmDataModule::ParseLevelTimeRecords(" \n ").empty());
  EXPECT_EQ(GmDataModule::ParseLevelTimeRecords(GmDataModule::BuildLevelTimeReport(records)), records);
}

}  // namespace
}  // namespace sniper::data
