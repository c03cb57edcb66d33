#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "data/validate/ContentReport.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

// What the content checks look at: the assets folder and its tables, read as the game reads them.
class ContentContext {
 public:
  explicit ContentContext(std::filesystem::path assetsDir);

  const std::filesystem::path& AssetsDir() const { return m_AssetsDir; }

  // Reads every table of PreloadNameTable in its text form; a table that does not load is a problem.
  void LoadTables(ContentReport& report);

  // The table of a row class, or nullptr when it did not load (checks then skip it: its load
  // failure is reported already).
  template <typename TRow>
  const framework::DataTable<TRow>* Table() const {
    return m_Loaded.contains(TRow::kTableName) ? m_Tables.GetDataTable<TRow>() : nullptr;
  }

  // "tables/Level.txt" for "Level".
  static std::string TableFile(std::string_view tableName);

 private:
  std::filesystem::path m_AssetsDir;
  framework::DataTableManager m_Tables;
  std::set<std::string, std::less<>> m_Loaded;
};

}  // namespace sniper::data
