#pragma once

#include <any>
#include <functional>
#include <string>

namespace sniper::framework {

// The outcome of one asset read, handed to the success or failure callback of the table manager.
struct DataTableLoadResult {
  std::string tableName;  // the table's Name(), e.g. "LevelRow"
  std::string assetPath;  // as passed to ReadData
  std::any userData;
  bool success = false;
  std::string errorMessage;  // empty on success
};

using DataTableLoadCallback = std::function<void(const DataTableLoadResult&)>;

}  // namespace sniper::framework
