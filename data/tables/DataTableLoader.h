#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

// A row class and the table base name it is registered under.
struct RowClassInfo {
  const char* baseName;
  const char* rowClassName;
  framework::DataTableBase& (*create)(framework::DataTableManager& manager, std::string_view instanceName);
  framework::DataTableBase* (*find)(const framework::DataTableManager& manager, std::string_view instanceName);
};

// Creates the table of a name and starts reading it; and the cell parsers of the text form.
// Numbers are read the same whatever the process locale: a point is the decimal separator.
class DataTableLoader {
 public:
  DataTableLoader() = delete;

  static constexpr std::string_view ColumnSeparators = "\t";
  static constexpr std::string_view TrimCharacters = "\"";
  static constexpr int kLoadPriority = 100;

  // name = base name, optionally "_" and an instance name. An empty name or one with more than one
  // '_' is ignored; a base name without a row class logs one error. No read follows either.
  static void LoadDataTable(framework::DataTableManager& manager, std::string_view tableName, std::string assetName,
                            std::any userData);

  // The twenty row classes, in the order of PreloadNameTable::TableNames.
  static std::span<const RowClassInfo> RowClasses();
  static const RowClassInfo* FindRowClass(std::string_view baseName);

  // Whether a row class is registered under the base name, and its class name ("UiSoundRow").
  static bool HasRowClass(std::string_view baseName);
  static const char* RowClassNameOf(std::string_view baseName);
  // Creates the table of the base name's row class; nullptr, with one error logged, when there is none.
  static framework::DataTableBase* CreateTable(framework::DataTableManager& manager, std::string_view baseName,
                                               std::string_view instanceName = {});

  // Cells at every tab (empty cells count), each with every leading and trailing '"' removed.
  static std::vector<std::string_view> SplitCells(std::string_view rowText);
  static std::string_view TrimQuotes(std::string_view cell);

  // On failure these leave `out` unspecified and say why in `reason`.
  static bool ParseInt(std::string_view text, std::int32_t& out, std::string& reason);
  // Sign, fraction, exponent, ',' group separators in the whole part; infinities and NaN refused.
  static bool ParseFloat(std::string_view text, float& out, std::string& reason);
  // "true" or "false" in any letter case, blanks around allowed; "1" is no bool.
  static bool ParseBool(std::string_view text, bool& out, std::string& reason);
  // Elements at every ',' (kept when empty, which fails); elements are not quote-trimmed.
  static bool ParseIntList(std::string_view text, std::vector<std::int32_t>& out, std::string& reason);
  static bool ParseFloatList(std::string_view text, std::vector<float>& out, std::string& reason);
};

}  // namespace sniper::data
