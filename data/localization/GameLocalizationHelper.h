#pragma once

#include <any>
#include <string_view>

#include "data/tables/LocalizationRow.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/localization/ILocalizationHelper.h"
#include "framework/localization/Language.h"

namespace sniper::data {

// Fills the localization dictionary from the text table instead of a dictionary file:
// key = row id in decimal, value = the row's text in the current language's column.
class GameLocalizationHelper final : public framework::ILocalizationHelper {
 public:
  explicit GameLocalizationHelper(const framework::DataTableManager& tables) : m_Tables(tables) {}

  // The dictionary text and user data are not read. False at the first key already present
  // (rows after it are not added) and when the text table is missing; each logs one error.
  bool ParseData(framework::LocalizationManager& manager, std::string_view dictionaryText,
                 const std::any& userData) override;

  // Both Portuguese languages share one column; every language without a column reads English.
  static LocalizationColumn ColumnFor(framework::Language language);

 private:
  const framework::DataTableManager& m_Tables;
};

}  // namespace sniper::data
