#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datatable/DataTableBase.h"

namespace sniper::data {

// Makes the byte form of a table from its text form. The byte form is derived content: it is
// always produced from the text files, never edited by hand.
class TableConverter {
 public:
  TableConverter() = delete;

  // baseName selects the row class ("Level", "UISound", ...). False with the parse error, or with
  // the unknown base name, in `error`.
  static bool TextToBytes(std::string_view baseName, std::string_view text, std::string_view sourceName,
                          std::vector<std::uint8_t>& bytes, std::string& error);

  // Every row of the table, in read order, each prefixed with its 7-bit encoded length.
  static std::vector<std::uint8_t> RowsToBytes(const framework::DataTableBase& table);
};

}  // namespace sniper::data
