/*
 * Checks how a parsed text table becomes the string dictionary of a LocalizationManager. SetUp
 * parses kTexts into the table manager and sets the helper on m_Manager; a test then picks a
 * language and calls ParseData, which fills the manager from one language column. Lookups go
 * through GetString with a decimal key or GetText with a number or TextId, and LogCapture counts
 * the errors on the way.
 */
#include <gtest/gtest.h>

#include "core/ids/TextId.h"
#include "data/localization/GameLocalizationHelper.h"
#include "data/localization/LocalizationHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using framework::Language;

// Sixteen tab-separated cells per row, read by position, so an empty cell must keep its tab. Row 5
// has no text in the cell where row 71 has "lebel"; the Korean check below depends on that gap.
constexpr const char* kTexts =
    "# texts\n"
    "t\t5\t\tFive\tfive\twu\tpyat\twu-t\tcinco\tcinco-es\tha\t\tgo\tlima\tfuenf\tnam\n"
    "t\t71\t\tLEVEL\tLevel\tguan\turoven\tguan-t\tnivel\tnivel-es\tdan\tlebel\treberu\tlevel-id\tstufe\tman\n";

class GameLocalizationHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& table = m_Tables.CreateDataTable<LocalizationRow>();
    const auto result = table.ParseText(kTexts, "Localization.txt");
    ASSERT_TRUE(result.success) << result.error;
    m_Manager.SetHelper(&m_Helper);
  }

  // Declared in order of dependence: the helper refers to the tables and the manager points to the
  // helper, so destruction in reverse order never leaves a pointer to a dead member.
  framework::DataTableManager m_Tables;
  GameLocalizationHelper m_Helper{m_Tables};
  framework::LocalizationManager m_Manager;
};

TEST_F(GameLocalizationHelperTest, LanguageChoosesTheColumn) {
  struct Case {
    Language language;
    LocalizationColumn column;
  };
  const Case cases[] = {
      {Language::PortugueseBrazil, LocalizationColumn::Portuguese},
      {Language::PortuguesePortugal, LocalizationColumn::Portuguese},
      {Language::ChineseSimplified, LocalizationColumn::ChineseSimplified},
      {Language::ChineseTraditional, LocalizationColumn::ChineseTraditional},
      {Language::Russian, LocalizationColumn::Russian},
      {Language::Vietnamese, LocalizationColumn::Vietnamese},
      {Language::German, LocalizationColumn::German},
      {Language::English, LocalizationColumn::English},
      {Language::French, LocalizationColumn::English},
      {Language::Unspecified, LocalizationColumn::English},
      {static_cast<Language>(200), LocalizationColumn::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameLocalizationHelper::ColumnFor(c.language), c.column) << ToString(c.language);
  }
}

TEST_F(GameLocalizationHelperTest, FillUsesTheCurrentLanguageAndDecimalKeys) {
  m_Manager.SetLanguage(Language::PortugueseBrazil);
  ASSERT_TRUE(m_Manager.ParseData("tables/Localization.txt"));
  EXPECT_EQ(m_Manager.DictionaryCount(), 2);
  EXPECT_EQ(LocalizationHelper::GetText(m_Manager, 5), "cinco");
  // TextId::LEVEL has to be 71, because "nivel" occurs in that row alone.
  EXPECT_EQ(LocalizationHelper::GetText(m_Manager, core::TextId::LEVEL), "nivel");
}

TEST_F(GameLocalizationHelperTest, UnknownLanguageReadsEnglishAndAnEmptyCellStaysEmpty) {
  m_Manager.SetLanguage(Language::French);
  ASSERT_TRUE(m_Manager.ParseData({}));
  EXPECT_EQ(m_Manager.GetString("71"), "Level");

  // This manager has no helper set; the helper fills whichever manager it is handed.
  framework::LocalizationManager korean;
  korean.SetLanguage(Language::Korean);
  ASSERT_TRUE(m_Helper.ParseData(korean, {}, {}));
  test::LogCapture log;
  // An empty text is still an entry. A missing key would instead give "<NoKey>5" and log an error.
  EXPECT_EQ(korean.GetString("5"), "");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GameLocalizationHelperTest, ADuplicateKeyRefusesTheFillAndStopsThere) {
  // Takes key "5" before the fill. Row 5 comes first in kTexts, so the fill fails there, keeps the
  // earlier string and does not reach 71.
  m_Manager.AddRawString("5", "earlier");
  test::LogCapture log;
  EXPECT_FALSE(m_Manager.ParseData({}));
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("5"));
  EXPECT_EQ(m_Manager.GetString("5"), "earlier");
  EXPECT_FALSE(m_Manager.HasRawString("71"));
}

TEST_F(GameLocalizationHelperTest, TwoRowsWithOneIdCannotBothLoad) {
  framework::DataTableManager tables;
  auto& table = tables.CreateDataTable<LocalizationRow>();
  // Has the same sixteen cells as a kTexts row, so the repeated id 5 is what makes the doubled
  // text fail.
  const std::string row = "t\t5\t\tFive\ta\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\n";
  EXPECT_FALSE(table.ParseText(row + row, "Localization.txt").success);
}

TEST_F(GameLocalizationHelperTest, MissingTableLogsAndFails) {
  framework::DataTableManager empty;
  GameLocalizationHelper helper(empty);
  test::LogCapture log;
  EXPECT_FALSE(helper.ParseData(m_Manager, {}, {}));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(GameLocalizationHelperTest, GetTextOfAMissingIdFollowsTheManagersRule) {
  test::LogCapture log;
  // SetUp loaded the table but nobody called ParseData, so the manager's dictionary is still
  // without key 5.
  EXPECT_EQ(LocalizationHelper::GetText(m_Manager, 5), "<NoKey>5");
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::data
