/*
 * Pins down how table text becomes typed rows: single cells first, then whole lines, then the
 * binary form and the converter that produces it. The cell parsers return false with a reason, and
 * the row parsers add the column and property at fault. Later tests check that a table name
 * selects a row class and starts a read, and that the preload names resolve to row classes. Cell
 * and column numbers count from zero, so cell 0 is the leading label and cell 1 the id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/tables/ComponentRow.h"
#include "data/tables/DataTableLoader.h"
#include "data/tables/LevelRewardRow.h"
#include "data/tables/LevelRow.h"
#include "data/tables/MusicRow.h"
#include "data/tables/PreloadNameTable.h"
#include "data/tables/SceneRow.h"
#include "data/tables/SoundRow.h"
#include "data/tables/TableConverter.h"
#include "data/tables/TrialGunRow.h"
#include "data/tables/UiSoundRow.h"
#include "framework/datatable/ByteWriter.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

TEST(DataTableLoaderTest, IntCells) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  // Surrounding spaces and one leading sign are accepted, but the rest must be plain decimal
  // digits within 32 bits. The minimum is written as -2147483647 - 1 because 2147483648 does not
  // fit an int before it is negated.
  const Case cases[] = {
      {"17", true, 17},          {" -5 ", true, -5},      {"+8", true, 8},          {"007", true, 7},
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},  {"", false, 0},          {"  ", false, 0},         {"1.5", false, 0},
      {"1,000", false, 0},       {"12a", false, 0},       {"+-1", false, 0},        {"-", false, 0},
      {"0x10", false, 0},        {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 0;
    std::string reason;
    EXPECT_EQ(DataTableLoader::ParseInt(c.text, value, reason), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    } else {
      EXPECT_FALSE(reason.empty());
    }
  }
}

TEST(DataTableLoaderTest, FloatCellsReadTheSameInEveryLocale) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // Commas between digits in the integer part are dropped without checking for groups of three, so
  // "1,5." reads as 15. A comma at either end or after the decimal point is an error, so "1.000,5"
  // fails instead of being taken for a European number. "1e50" is refused because it exceeds the
  // range of float.
  const Case cases[] = {
      {"1.5", true, 1.5f},   {" -0.25 ", true, -0.25f}, {"+3", true, 3.0f},        {"1e3", true, 1000.0f},
      {"2.5E-1", true, 0.25f}, {".5", true, 0.5f},      {"5.", true, 5.0f},         {"1,000.5", true, 1000.5f},
      {"12,345,678", true, 12345678.0f}, {"-1", true, -1.0f},
      {"", false, 0},        {"abc", false, 0},         {"1,5.", true, 15.0f},      {"1.000,5", false, 0},
      {",5", false, 0},      {"5,", false, 0},          {"1.5.2", false, 0},        {"inf", false, 0},
      {"nan", false, 0},     {"1e50", false, 0},        {"1 5", false, 0},          {"--1", false, 0},
  };
  for (const Case& c : cases) {
    float value = 0;
    std::string reason;
    EXPECT_EQ(DataTableLoader::ParseFloat(c.text, value, reason), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(DataTableLoaderTest, BoolCellsAreTrueOrFalseOnly) {
  struct Case {
    const char* text;
    bool ok;
    bool value;
  };
  const Case cases[] = {
      {"true", true, true},  {"TRUE ", true, true}, {" True", true, true}, {"false", true, false},
      {"FaLsE", true, false}, {"1", false, false},  {"0", false, false},   {"", false, false},
      {"yes", false, false}, {"truee", false, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so a parser that reports success without
    // writing its result fails the check.
    bool value = !c.value;
    std::string reason;
    EXPECT_EQ(DataTableLoader::ParseBool(c.text, value, reason), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(DataTableLoaderTest, ListCells) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<std::int32_t> values;
  };
  // An empty element is an error wherever it stands, and so is an empty cell: the text form has no
  // way to write an empty list.
  const Case cases[] = {
      {"4", true, {4}},          {"101,102,103", true, {101, 102, 103}}, {" 1 , 2 ", true, {1, 2}},
      {"", false, {}},           {"1,,2", false, {}},                     {"1,2,", false, {}},
      {",1", false, {}},         {"1,x", false, {}},                      {"\"1\",2", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> values;
    std::string reason;
    EXPECT_EQ(DataTableLoader::ParseIntList(c.text, values, reason), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(values, c.values) << c.text;
    }
  }
  std::vector<float> floats;
  std::string reason;
  EXPECT_TRUE(DataTableLoader::ParseFloatList("50,-30.5,0", floats, reason));
  EXPECT_EQ(floats, (std::vector<float>{50.0f, -30.5f, 0.0f}));
  EXPECT_FALSE(DataTableLoader::ParseFloatList("1.5,", floats, reason));
  // Elements are counted from zero: "1.5," splits into "1.5" and an empty element 1.
  EXPECT_NE(reason.find("list element 1"), std::string::npos) << reason;
}

TEST(DataTableLoaderTest, CellsSplitAtTabsAndLoseOuterQuotes) {
  // Six tabs give seven cells, including the empty one after the last tab. Quotes are stripped
  // from each end on its own and as often as they occur: ""x"" becomes x, a lone quote becomes
  // empty, and say "hi" loses its closing quote but keeps the inner one.
  const auto cells = DataTableLoader::SplitCells("a\t\"17\"\t\t\"\"x\"\"\tsay \"hi\"\t\"\t");
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(cells[0], "a");
  EXPECT_EQ(cells[1], "17");
  EXPECT_EQ(cells[2], "");
  EXPECT_EQ(cells[3], "x");
  EXPECT_EQ(cells[4], "say \"hi");
  EXPECT_EQ(cells[5], "");
  EXPECT_EQ(cells[6], "");
  EXPECT_EQ(DataTableLoader::TrimQuotes("a\"b"), "a\"b");
}

// Lets the tests parse any row type from one line of text, passing an empty second argument to the
// row's text overload.
template <typename TRow>
bool Parse(TRow& row, const std::string& text, framework::DataRowError& error) {
  return row.ParseDataRow(text, {}, error);
}

TEST(DataTableLoaderTest, LevelRowReadsItsCellsAndIgnoresTheFreeAndExtraCells) {
  // Cell 2 is the free text and is skipped, so SceneId is read from cell 3. The twelve cells
  // needed end at index 11 with HitTip, and the two after it are ignored. The quoted id and the
  // space after TRUE must not disturb the parse.
  const std::string line = "level 7\t\"7\"\tany free text\t2\t3\t1007\t8\t3\t90.5\t1\tTRUE \tfalse\textra\tmore";
  LevelRow row;
  framework::DataRowError error;
  ASSERT_TRUE(Parse(row, line, error)) << error.reason;
  EXPECT_EQ(row.Id(), 7);
  EXPECT_EQ(row.SceneId(), 2);
  EXPECT_EQ(row.SceneAreaId(), 3);
  EXPECT_EQ(row.NameId(), 1007);
  EXPECT_EQ(row.DefaultBulletCount(), 8);
  EXPECT_EQ(row.ReliveBulletCount(), 3);
  EXPECT_FLOAT_EQ(row.LevelTime(), 90.5f);
  EXPECT_EQ(row.IsNight(), 1);
  EXPECT_TRUE(row.IsNeedKillTime());
  EXPECT_FALSE(row.HitTip());

  LevelRow emptyFree;
  // An empty free cell still holds its place; if it were dropped, SceneId would be read from the
  // wrong cell.
  ASSERT_TRUE(Parse(emptyFree, "l\t7\t\t2\t3\t1007\t8\t3\t90.5\t1\tTRUE\tfalse", error));
  EXPECT_EQ(emptyFree.SceneId(), 2);
}

TEST(DataTableLoaderTest, BadOrMissingCellsNameTheCellAndProperty) {
  struct Case {
    std::string line;
    int column;
    std::string fragment;
  };
  // The column is that of the first bad or missing cell. The second line has cells 0 to 8, so the
  // first missing one is column 9, although three are absent. In the first line the 1 in cell 10
  // fails because boolean cells accept only the words true and false.
  const std::vector<Case> cases = {
      {"l\t7\tx\t2\t3\t1007\t8\t3\t90\t1\t1\tfalse", 10, "IsNeedKillTime"},
      {"l\t7\tx\t2\t3\t1007\t8\t3\t90", 9, "missing; the line has 9 cells, LevelRow needs 12"},
      {"l\t7.5\tx\t2\t3\t1007\t8\t3\t90\t1\ttrue\tfalse", 1, "Id"},
      {"l", 1, "Id: missing"},
      {"l\t7\tx\t\t3\t1007\t8\t3\t90\t1\ttrue\tfalse", 3, "SceneId"},
  };
  for (const Case& c : cases) {
    LevelRow row;
    framework::DataRowError error;
    EXPECT_FALSE(Parse(row, c.line, error)) << c.line;
    EXPECT_EQ(error.column, c.column) << c.line;
    EXPECT_NE(error.reason.find(c.fragment), std::string::npos) << error.reason;
  }
}

TEST(DataTableLoaderTest, TablesWithoutAFreeCellStartInCellTwo) {
  LevelRewardRow reward;
  framework::DataRowError error;
  ASSERT_TRUE(Parse(reward, "level 3\t3\t150", error));
  EXPECT_EQ(reward.FirstWinGold(), 150);

  TrialGunRow trial;
  // The same cell text depends on its property's type: "1,5" is read as a list of two integers
  // here, while "1001|5002" is kept as a plain string.
  ASSERT_TRUE(Parse(trial, "t\t1\t103\t1,5\t1001|5002\t10", error)) << error.reason;
  EXPECT_EQ(trial.GunId(), 103);
  EXPECT_EQ(trial.GunPart(), (std::vector<std::int32_t>{1, 5}));
  EXPECT_EQ(trial.ComponentId(), "1001|5002");
  EXPECT_EQ(trial.Rank(), 10);

  TrialGunRow emptyList;
  // Cells 3 and 4 are both empty; the list in cell 3 is the one reported.
  EXPECT_FALSE(Parse(emptyList, "t\t1\t103\t\t\t10", error));
  EXPECT_EQ(error.column, 3);
}

TEST(DataTableLoaderTest, MusicRowHasIsMp3BeforeVolume) {
  MusicRow music;
  framework::DataRowError error;
  ASSERT_TRUE(Parse(music, "m\t1\t\tMain\tmusic/bgm_main\ttrue\t0.6", error)) << error.reason;
  EXPECT_TRUE(music.IsMp3());
  EXPECT_FLOAT_EQ(music.Volume(), 0.6f);
  MusicRow swapped;
  // With the two cells exchanged, "0.6" lands in the boolean cell 5, so a wrong column order is
  // caught by the type check.
  EXPECT_FALSE(Parse(swapped, "m\t1\t\tMain\tmusic/bgm_main\t0.6\ttrue", error));
  EXPECT_EQ(error.column, 5);
}

TEST(DataTableLoaderTest, AudioRowsAnswerTheirIsMpGroup) {
  SoundRow sound;
  UiSoundRow uiSound;
  MusicRow music;
  framework::DataRowError error;
  ASSERT_TRUE(Parse(sound, "s\t10002\t\tsounds/fire_01\t128\tfalse\t1\t0\t500\tTRUE", error));
  ASSERT_TRUE(Parse(uiSound, "u\t10000\t\tsounds/ui/ui_button\t128\t1\tfalse", error));
  ASSERT_TRUE(Parse(music, "m\t1\t\tMain\tmusic/bgm_main\ttrue\t0.6", error));
  // The group can be read by key 3 or by position 0, and both reach the same single entry.
  EXPECT_TRUE(sound.GetIsMp(3));
  EXPECT_TRUE(sound.GetIsMpAt(0));
  EXPECT_EQ(sound.IsMpCount(), 1);
  EXPECT_FALSE(uiSound.GetIsMp(3));
  EXPECT_TRUE(music.GetIsMpAt(0));

  test::LogCapture log;
  // A key or position outside the group returns false and logs an error, so false alone does not
  // tell a missing entry from a stored one.
  EXPECT_FALSE(sound.GetIsMp(4));
  EXPECT_FALSE(sound.GetIsMpAt(1));
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_TRUE(log.Contains("key 4"));
  EXPECT_TRUE(log.Contains("position 1"));

  // A second parse rebuilds the group rather than adding to it.
  ASSERT_TRUE(Parse(sound, "s\t10002\t\tsounds/fire_01\t128\tfalse\t1\t0\t500\tfalse", error));
  EXPECT_EQ(sound.IsMpCount(), 1);
  EXPECT_FALSE(sound.GetIsMp(3));
}

TEST(DataTableLoaderTest, ByteFormListWithCountZeroIsAnEmptyList) {
  // Values carry no names or tags in this form, so the writes must follow the exact order and
  // width in which ComponentRow reads them.
  framework::ByteWriter row;
  row.Write7BitEncodedInt(9);        // Id
  row.WriteString("Part");           // ComponentName
  row.Write7BitEncodedInt(2);        // GunPart
  // A count of zero followed by no elements is a valid empty list, unlike an empty list cell in
  // the text form.
  row.WriteInt32(0);                 // ApplyToGunId: empty
  row.WriteString("m");
  row.WriteString("");
  for (int i = 0; i < 4; ++i) {
    row.Write7BitEncodedInt(i);      // UnlockType, Cost, Rank, PartSort
  }
  row.WriteBool(true);
  for (int i = 0; i < 5; ++i) {
    // Writes 0, 0.5, 1, 1.5 and 2; the check on FieldOfFire expects the last of these.
    row.WriteFloat(0.5f * static_cast<float>(i));
  }
  row.Write7BitEncodedInt(4);
  row.WriteByte(7);                  // any non-zero byte is true
  ComponentRow part;
  framework::DataRowError error;
  ASSERT_TRUE(part.ParseDataRow(row.Bytes(), 0, row.Bytes().size(), {}, error)) << error.reason;
  EXPECT_EQ(part.Id(), 9);
  EXPECT_TRUE(part.ApplyToGunId().empty());
  EXPECT_EQ(part.PartSort(), 3);
  EXPECT_FLOAT_EQ(part.FieldOfFire(), 2.0f);
  EXPECT_EQ(part.InteractionType(), 4);
  EXPECT_TRUE(part.IsCanRefit());

  ComponentRow cut;
  // One byte less cuts off just the final boolean, so the error has to name IsCanRefit, the last
  // property read.
  EXPECT_FALSE(cut.ParseDataRow(row.Bytes(), 0, row.Bytes().size() - 1, {}, error));
  EXPECT_NE(error.reason.find("IsCanRefit"), std::string::npos) << error.reason;
}

TEST(DataTableLoaderTest, LoadDataTableSplitsTheNameAndReadsWithPriority100) {
  framework::DataTableManager manager;
  DataTableLoader::LoadDataTable(manager, "", "x.txt", {});
  // One underscore separates the row type from a table name; a second one makes the name invalid,
  // and no table is created.
  DataTableLoader::LoadDataTable(manager, "Level_A_B", "x.txt", {});
  EXPECT_EQ(manager.Count(), 0);
  {
    // The capture starts after the two rejected names above, so its single error belongs to the
    // unknown Weather type.
    test::LogCapture log;
    DataTableLoader::LoadDataTable(manager, "Weather", "x.txt", {});
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("WeatherRow"));
  }
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_EQ(manager.PendingReadCount(), 0);

  DataTableLoader::LoadDataTable(manager, "Level", "Level.txt", {});
  // Creates a second table of LevelRow under the name "Night", kept apart from the unnamed one.
  DataTableLoader::LoadDataTable(manager, "Level_Night", "Level.txt", {});
  DataTableLoader::LoadDataTable(manager, "UISound", "UISound.txt", {});
  EXPECT_TRUE(manager.HasDataTable<LevelRow>());
  EXPECT_TRUE(manager.HasDataTable<LevelRow>("Night"));
  EXPECT_TRUE(manager.HasDataTable<UiSoundRow>());
  // The tables exist as soon as they are requested, while their three reads are still waiting.
  EXPECT_EQ(manager.PendingReadCount(), 3);
}

TEST(DataTableLoaderTest, EveryPreloadNameHasARowClassAndTheAudioTablesNameTheirGroups) {
  ASSERT_EQ(PreloadNameTable::TableNames.size(), 20u);
  for (std::string_view name : PreloadNameTable::TableNames) {
    EXPECT_TRUE(DataTableLoader::HasRowClass(name)) << name;
    // An underscore would make the loader split the name into a type and a table name, so preload
    // names must not contain one.
    EXPECT_EQ(name.find('_'), std::string_view::npos) << name;
  }
  EXPECT_STREQ(DataTableLoader::RowClassNameOf("Sound"), "SoundRow");
  // The class name is not simply the table name plus "Row": the letter case differs here.
  EXPECT_STREQ(DataTableLoader::RowClassNameOf("UISound"), "UiSoundRow");
  EXPECT_STREQ(DataTableLoader::RowClassNameOf("Music"), "MusicRow");
  EXPECT_EQ(PreloadNameTable::AssetPath("Level"), "tables/Level.txt");
  EXPECT_EQ(PreloadNameTable::AssetPath("Level", true), "tables/Level.bytes");
}

TEST(DataTableLoaderTest, ConverterWritesTheDocumentedByteForm) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // The comment line produces no bytes. In the first row 300 is 2 * 128 + 44, stored low group
  // first as 0xAC 0x02, and with the id that makes a length of 3. In the second row -1 is encoded
  // as an unsigned 32-bit value, which takes five bytes, so the length is 6.
  ASSERT_TRUE(TableConverter::TextToBytes("LevelReward", "# c\nl\t5\t300\nl\t-1\t1\n", "t.txt", bytes, error));
  // Row: length, id (7-bit), FirstWinGold (7-bit).
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x03, 0x05, 0xAC, 0x02, 0x06, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x01}));
  EXPECT_FALSE(TableConverter::TextToBytes("Nothing", "", "t.txt", bytes, error));
  EXPECT_FALSE(TableConverter::TextToBytes("LevelReward", "l\t5\tx\n", "t.txt", bytes, error));
  // The line number counts from one, while the cell number counts from zero.
  EXPECT_EQ(error, "t.txt:1: cell 2: FirstWinGold: \"x\" is not an integer");
}

}  // namespace
}  // namespace sniper::data
