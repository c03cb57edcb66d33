/*
 * Loads the preload tables from an assets folder, notes which ones succeeded and reports the
 * others as content problems.
 */
#include "data/validate/ContentContext.h"

#include "data/tables/DataTableLoader.h"
#include "data/tables/PreloadNameTable.h"

namespace sniper::data {

ContentContext::ContentContext(std::filesystem::path assetsDir) : m_AssetsDir(std::move(assetsDir)) {
  // Uses the member because the parameter has already been moved from.
  m_Tables.SetAssetRoot(m_AssetsDir);
}

std::string ContentContext::TableFile(std::string_view tableName) { return PreloadNameTable::AssetPath(tableName); }

void ContentContext::LoadTables(ContentReport& report) {
  m_Tables.SetLoadSuccessCallback([this](const framework::DataTableLoadResult& result) {
    // The cast needs exactly the std::string passed to LoadDataTable below; passing the
    // string_view itself would make it throw.
    m_Loaded.insert(std::any_cast<std::string>(result.userData));
  });
  m_Tables.SetLoadFailureCallback([&report](const framework::DataTableLoadResult& result) {
    report.Add(result.assetPath, {}, "does not load: " + result.errorMessage);
  });
  for (std::string_view name : PreloadNameTable::TableNames) {
    DataTableLoader::LoadDataTable(m_Tables, name, PreloadNameTable::AssetPath(name), std::string(name));
  }
  m_Tables.Update();
  // The callbacks hold this object and the caller's report, so they are removed before either can
  // go away.
  m_Tables.SetLoadSuccessCallback({});
  m_Tables.SetLoadFailureCallback({});
}

}  // namespace sniper::data
