#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/datatable/IDataRow.h"

namespace sniper::framework {

enum class DataTableFormat : std::uint8_t { Text = 0, Bytes = 1 };
const char* ToString(DataTableFormat format);

struct DataTableParseResult {
  bool success = true;
  std::string error;  // "<source>:<line>: cell <n> (<property>): <reason>" and the like
};

// The rows of one row class (and instance name), keyed by id, kept in read order.
// A parse is all or nothing: a row that fails or repeats an id leaves the table as it was.
class DataTableBase {
 public:
  DataTableBase(std::string rowTypeName, std::string instanceName);
  virtual ~DataTableBase() = default;
  DataTableBase(const DataTableBase&) = delete;
  DataTableBase& operator=(const DataTableBase&) = delete;

  const std::string& RowTypeName() const { return m_RowTypeName; }
  const std::string& InstanceName() const { return m_InstanceName; }
  // "LevelRow" or "LevelRow.Night" when the table has an instance name.
  const std::string& Name() const { return m_Name; }

  int Count() const { return static_cast<int>(m_Rows.size()); }
  bool HasDataRow(std::int32_t id) const { return m_IndexById.contains(id); }
  const IDataRow* GetDataRowBase(std::int32_t id) const;
  // 0 <= index < Count(), in read order.
  const IDataRow& RowAt(int index) const;

  // Text form: lines split at CR, LF or CRLF; empty lines and lines starting with '#' skipped.
  DataTableParseResult ParseText(std::string_view text, std::string_view sourceName, const std::any& userData = {});
  // Byte form: rows back to back, each a 7-bit encoded length and that many bytes.
  DataTableParseResult ParseBytes(std::span<const std::uint8_t> bytes, std::string_view sourceName,
                                  const std::any& userData = {});
  void Clear();

 protected:
  virtual std::unique_ptr<IDataRow> CreateRow() const = 0;
  const std::vector<std::unique_ptr<IDataRow>>& Rows() const { return m_Rows; }

 private:
  // Adds the parsed rows when no id repeats; fills the error naming the source and location otherwise.
  bool Commit(std::vector<std::unique_ptr<IDataRow>>& rows, const std::vector<std::string>& locations,
              std::string_view sourceName, DataTableParseResult& result);

  std::string m_RowTypeName;
  std::string m_InstanceName;
  std::string m_Name;
  std::vector<std::unique_ptr<IDataRow>> m_Rows;
  std::unordered_map<std::int32_t, std::size_t> m_IndexById;
};

}  // namespace sniper::framework
