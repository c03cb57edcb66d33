/*
 * Exercises the string table and language choice of LocalizationManager. Where a test needs a
 * manager it builds its own, so no text or language carries over. Lookups go through GetString,
 * which answers even for an absent key; ParseData leaves the text to the installed helper, which
 * writes back through AddRawString. The locale cases need no manager, as those functions depend on
 * their arguments.
 */
#include <gtest/gtest.h>

#include "framework/localization/ILocalizationHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// An existing text can't be overwritten: the key has to be removed before AddRawString accepts it
// again.
TEST(LocalizationManagerTest, AddRawStringRefusesADuplicateAndKeepsTheFirst) {
  LocalizationManager manager;
  EXPECT_TRUE(manager.AddRawString("5", "five"));
  EXPECT_FALSE(manager.AddRawString("5", "other"));
  EXPECT_EQ(manager.GetString("5"), "five");
  EXPECT_EQ(manager.DictionaryCount(), 1);
  EXPECT_TRUE(manager.RemoveRawString("5"));
  EXPECT_TRUE(manager.AddRawString("5", "again"));
  EXPECT_EQ(manager.GetString("5"), "again");
}

TEST(LocalizationManagerTest, AMissingKeyLogsOneErrorAndShowsTheKey) {
  LocalizationManager manager;
  test::LogCapture log;
  EXPECT_EQ(manager.GetString("71"), "<NoKey>71");
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("71"));
}

TEST(LocalizationManagerTest, AnEmptyTextIsATextNotAMissingKey) {
  LocalizationManager manager;
  manager.AddRawString("9", "");
  // Capturing starts after the add, so the count covers just the lookup.
  test::LogCapture log;
  EXPECT_EQ(manager.GetString("9"), "");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(LocalizationManagerTest, LocaleNamesGiveLanguages) {
  struct Case {
    const char* locale;
    Language language;
  };
  // Encoding and modifier suffixes don't matter, nor does letter case. The region decides between
  // the variants of Portuguese and Chinese, and "ko" shows that it may be absent.
  const Case cases[] = {
      {"pt_BR.UTF-8", Language::PortugueseBrazil}, {"pt_PT", Language::PortuguesePortugal},
      {"zh_CN.UTF-8", Language::ChineseSimplified}, {"zh_TW", Language::ChineseTraditional},
      {"zh_HK.Big5", Language::ChineseTraditional}, {"de_DE@euro", Language::German},
      {"EN_us", Language::English},                 {"fr_FR.UTF-8", Language::French},
      {"ko", Language::Korean},                     {"C", Language::Unspecified},
      {"POSIX", Language::Unspecified},             {"", Language::Unspecified},
      {"xx_YY", Language::Unspecified},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
  }
}

TEST(LocalizationManagerTest, EnvironmentPrecedenceIsLcAllThenLcMessagesThenLang) {
  EXPECT_EQ(LocalizationManager::LanguageFromEnvironment("de_DE", "ja_JP", "ru_RU"), Language::German);
  // An empty value counts as unset, so the search moves on to the next argument.
  EXPECT_EQ(LocalizationManager::LanguageFromEnvironment("", "ja_JP", "ru_RU"), Language::Japanese);
  EXPECT_EQ(LocalizationManager::LanguageFromEnvironment(nullptr, nullptr, "ru_RU.UTF-8"), Language::Russian);
  EXPECT_EQ(LocalizationManager::LanguageFromEnvironment(nullptr, nullptr, nullptr), Language::English);
  // A value that is set but names no language ends the search: the result is English, and "de_DE"
  // is not consulted.
  EXPECT_EQ(LocalizationManager::LanguageFromEnvironment("C.UTF-8", nullptr, "de_DE"), Language::English);
}

TEST(LocalizationManagerTest, ParseDataGoesThroughTheHelper) {
  struct Helper final : ILocalizationHelper {
    bool ParseData(LocalizationManager& manager, std::string_view text, const std::any&) override {
      return manager.AddRawString("1", std::string(text));
    }
  };
  LocalizationManager manager;
  {
    test::LogCapture log;
    // With no helper installed the parse fails and logs one error.
    EXPECT_FALSE(manager.ParseData("x"));
    EXPECT_EQ(log.ErrorCount(), 1);
  }
  Helper helper;
  manager.SetHelper(&helper);
  EXPECT_TRUE(manager.ParseData("hello"));
  EXPECT_EQ(manager.GetString("1"), "hello");
  manager.SetLanguage(Language::Unspecified);
  EXPECT_EQ(manager.GetLanguage(), Language::English);
}

}  // namespace
}  // namespace sniper::framework
