/*
 * Turns table text into bytes by parsing it into real rows and writing those rows out again.
 * TextToBytes finds the row class and fills a temporary table; RowsToBytes then stores each row
 * behind its length.
 */
#include "data/tables/TableConverter.h"

#include "data/tables/DataRowBase.h"
#include "data/tables/DataTableLoader.h"
#include "engine/base/Assert.h"
#include "framework/datatable/ByteWriter.h"

namespace sniper::data {

bool TableConverter::TextToBytes(std::string_view baseName, std::string_view text, std::string_view sourceName,
                                 std::vector<std::uint8_t>& bytes, std::string& error) {
  const RowClassInfo* info = DataTableLoader::FindRowClass(baseName);
  if (info == nullptr) {
    error = "no row class for table name \"" + std::string(baseName) + "\"";
    return false;
  }
  // Used for this one conversion only, so the parsed rows do not mix with tables loaded elsewhere.
  // The rows must be written before it goes out of scope.
  framework::DataTableManager scratch;
  framework::DataTableBase& table = info->create(scratch, {});
  const framework::DataTableParseResult parsed = table.ParseText(text, sourceName);
  if (!parsed.success) {
    error = parsed.error;
    return false;
  }
  // Assigned only after a successful parse, so a failure leaves the caller's bytes unchanged.
  bytes = RowsToBytes(table);
  return true;
}

std::vector<std::uint8_t> TableConverter::RowsToBytes(const framework::DataTableBase& table) {
  framework::ByteWriter output;
  for (int i = 0; i < table.Count(); ++i) {
    // Each row gets its own writer because its length comes first in the output and is known only
    // once the row is written. A length of 300 takes two bytes, AC 02 in hexadecimal.
    framework::ByteWriter row;
    const auto* dataRow = dynamic_cast<const DataRowBase*>(&table.RowAt(i));
    SNIPER_ASSERT(dataRow != nullptr, "RowsToBytes needs a table of a data row class");
    dataRow->WriteDataRow(row);
    output.Write7BitEncodedInt(static_cast<std::int32_t>(row.Bytes().size()));
    output.WriteBytes(row.Bytes());
  }
  return output.Take();
}

}  // namespace sniper::data
