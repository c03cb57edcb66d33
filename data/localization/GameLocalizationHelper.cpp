/*
 * Copies one language column of the text table into the localization manager, keyed by row id.
 * ParseData asks ColumnFor for the column once, before the loop, so a fill never mixes languages;
 * after a language change it has to run again.
 */
#include "data/localization/GameLocalizationHelper.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/localization/LocalizationManager.h"

namespace sniper::data {

LocalizationColumn GameLocalizationHelper::ColumnFor(framework::Language language) {
  using framework::Language;
  switch (language) {
    case Language::ChineseSimplified:
      return LocalizationColumn::ChineseSimplified;
    case Language::ChineseTraditional:
      return LocalizationColumn::ChineseTraditional;
    case Language::Russian:
      return LocalizationColumn::Russian;
    case Language::PortugueseBrazil:
    case Language::PortuguesePortugal:
      return LocalizationColumn::Portuguese;
    case Language::Spanish:
      return LocalizationColumn::Spanish;
    case Language::Thai:
      return LocalizationColumn::Thai;
    case Language::Korean:
      return LocalizationColumn::Korean;
    case Language::Japanese:
      return LocalizationColumn::Japanese;
    case Language::Indonesian:
      return LocalizationColumn::Indonesian;
    case Language::German:
      return LocalizationColumn::German;
    case Language::Vietnamese:
      return LocalizationColumn::Vietnamese;
    // Covers English itself as well as languages without a column, so a new column needs its own
    // case above.
    default:
      return LocalizationColumn::English;
  }
}

bool GameLocalizationHelper::ParseData(framework::LocalizationManager& manager, std::string_view, const std::any&) {
  const auto* table = m_Tables.GetDataTable<LocalizationRow>();
  if (table == nullptr) {
    engine::log::Error("GameLocalizationHelper: the localization table is not loaded");
    return false;
  }
  const LocalizationColumn column = ColumnFor(manager.GetLanguage());
  for (const LocalizationRow& row : *table) {
    // Row 1001 is stored under "1001", the same form LocalizationHelper::GetText builds for its
    // lookup.
    std::string key = std::to_string(row.Id());
    // On a duplicate key the rows added before it stay in the dictionary, so a false result can
    // leave it partly filled.
    if (!manager.AddRawString(key, row.Text(column))) {
      engine::log::Error("GameLocalizationHelper: text key {} is present already; the dictionary fill stops", key);
      return false;
    }
  }
  return true;
}

}  // namespace sniper::data
