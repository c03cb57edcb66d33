#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sniper::framework {

// Why a row did not parse. The table reader adds the file and line (or byte offset).
struct DataRowError {
  int column = -1;  // text form: cell index (cell 0 is the label); byte form: field index (0 is the id)
  std::string reason;
};

// What the table manager needs of a row class: an id and the two parse operations.
// A row is created, parsed once and added; nothing changes it afterwards.
class IDataRow {
 public:
  virtual ~IDataRow() = default;

  virtual std::int32_t Id() const = 0;
  virtual bool ParseDataRow(std::string_view rowText, const std::any& userData, DataRowError& error) = 0;
  // Parses exactly bytes[start, start + length).
  virtual bool ParseDataRow(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length,
                            const std::any& userData, DataRowError& error) = 0;
};

}  // namespace sniper::framework
