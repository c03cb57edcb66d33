#include "data/tables/PreloadNameTable.h"

#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

// The name is put in as given, without a check against TableNames: "Level" gives
// "tables/Level.txt", or "tables/Level.bytes" when fromBytes is true.
std::string PreloadNameTable::AssetPath(std::string_view tableName, bool fromBytes) {
  std::string path(kTableFolder);
  path += tableName;
  path += fromBytes ? framework::DataTableManager::kBytesExtension : framework::DataTableManager::kTextExtension;
  return path;
}

}  // namespace sniper::data
