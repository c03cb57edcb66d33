/*
 * Turns text or bytes into rows and stores them with an index from id to position. Both parsers
 * first collect new rows in a local vector, with a location string for each, and return at the
 * first row that fails, before the table is touched. Commit then checks the ids of the whole batch
 * and only after that moves the rows in. Several parses into one table add up, so ids must be
 * unique across all of them until Clear.
 */
#include "framework/datatable/DataTableBase.h"

#include <fmt/format.h>

#include "engine/base/Assert.h"
#include "framework/datatable/ByteReader.h"

namespace sniper::framework {

const char* ToString(DataTableFormat format) {
  switch (format) {
    case DataTableFormat::Text:
      return "Text";
    case DataTableFormat::Bytes:
      return "Bytes";
  }
  return "Unknown";
}

DataTableBase::DataTableBase(std::string rowTypeName, std::string instanceName)
    : m_RowTypeName(std::move(rowTypeName)), m_InstanceName(std::move(instanceName)) {
  m_Name = m_InstanceName.empty() ? m_RowTypeName : m_RowTypeName + "." + m_InstanceName;
}

const IDataRow* DataTableBase::GetDataRowBase(std::int32_t id) const {
  const auto it = m_IndexById.find(id);
  return it == m_IndexById.end() ? nullptr : m_Rows[it->second].get();
}

const IDataRow& DataTableBase::RowAt(int index) const {
  SNIPER_ASSERT(index >= 0 && index < Count(), "row index out of range");
  return *m_Rows[static_cast<std::size_t>(index)];
}

// Both go together: the index holds positions in m_Rows, which would point past the end if only
// the rows were dropped.
void DataTableBase::Clear() {
  m_Rows.clear();
  m_IndexById.clear();
}

DataTableParseResult DataTableBase::ParseText(std::string_view text, std::string_view sourceName,
                                              const std::any& userData) {
  DataTableParseResult result;
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first line and hide a
  // leading '#'.
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  std::vector<std::unique_ptr<IDataRow>> rows;
  std::vector<std::string> locations;
  int lineNumber = 0;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t lineEnd = text.find_first_of("\r\n", position);
    const std::size_t end = lineEnd == std::string_view::npos ? text.size() : lineEnd;
    const std::string_view line = text.substr(position, end - position);
    // Counted before the skip below, so error messages give the line as an editor shows it,
    // comments and blank lines included.
    ++lineNumber;
    position = end;
    if (position < text.size()) {
      position += (text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n') ? 2 : 1;
    }
    if (line.empty() || line.front() == '#') {
      continue;
    }
    auto row = CreateRow();
    DataRowError error;
    if (!row->ParseDataRow(line, userData, error)) {
      result.success = false;
      result.error = fmt::format("{}:{}: cell {}: {}", sourceName, lineNumber, error.column, error.reason);
      return result;
    }
    rows.push_back(std::move(row));
    locations.push_back(fmt::format("line {}", lineNumber));
  }
  Commit(rows, locations, sourceName, result);
  return result;
}

DataTableParseResult DataTableBase::ParseBytes(std::span<const std::uint8_t> bytes, std::string_view sourceName,
                                               const std::any& userData) {
  DataTableParseResult result;
  std::vector<std::unique_ptr<IDataRow>> rows;
  std::vector<std::string> locations;
  ByteReader reader(bytes);
  int rowNumber = 0;
  while (reader.Remaining() > 0) {
    ++rowNumber;
    const std::size_t rowOffset = reader.Position();
    const std::int32_t length = reader.Read7BitEncodedInt();
    // The stated length is checked before it is used, which keeps start + length within bytes: a
    // length of 10 with 6 bytes left is refused.
    if (reader.Ok() && (length < 0 || static_cast<std::size_t>(length) > reader.Remaining())) {
      reader.Fail(fmt::format("row length {} but {} bytes left", length, reader.Remaining()));
    }
    if (!reader.Ok()) {
      result.success = false;
      result.error = fmt::format("{}: row {} at byte {}: {}", sourceName, rowNumber, rowOffset, reader.Failure());
      return result;
    }
    const std::size_t start = reader.Position();
    auto row = CreateRow();
    DataRowError error;
    if (!row->ParseDataRow(bytes, start, static_cast<std::size_t>(length), userData, error)) {
      result.success = false;
      result.error =
          fmt::format("{}: row {} at byte {}: field {}: {}", sourceName, rowNumber, rowOffset, error.column, error.reason);
      return result;
    }
    // The next row starts after the stated length, whatever the parser consumed.
    const std::size_t next = start + static_cast<std::size_t>(length);
    // With a one-byte length of 5 at offset 0, start is 1 and next is 6. The subtraction cannot
    // wrap, because length was checked against the remaining bytes.
    reader = ByteReader(bytes, next, bytes.size() - next);
    rows.push_back(std::move(row));
    locations.push_back(fmt::format("row {} at byte {}", rowNumber, rowOffset));
  }
  Commit(rows, locations, sourceName, result);
  return result;
}

bool DataTableBase::Commit(std::vector<std::unique_ptr<IDataRow>>& rows, const std::vector<std::string>& locations,
                           std::string_view sourceName, DataTableParseResult& result) {
  // Maps each id of this batch to its place in rows, so a repeat can name both spots: for ids 7,
  // 8, 7 the third row fails and the message points to locations[0].
  std::unordered_map<std::int32_t, std::size_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::int32_t id = rows[i]->Id();
    if (m_IndexById.contains(id)) {
      result.success = false;
      result.error = fmt::format("{}: {}: duplicate id {} (already in table {})", sourceName, locations[i], id, m_Name);
      return false;
    }
    const auto [it, added] = seen.emplace(id, i);
    if (!added) {
      result.success = false;
      result.error = fmt::format("{}: {}: duplicate id {} (first at {})", sourceName, locations[i], id,
                                 locations[it->second]);
      return false;
    }
  }
  // Runs only once every id has passed, since a failure halfway through adding would leave part of
  // the batch in the table.
  for (auto& row : rows) {
    // The size before the push is the position the row is about to take: with 3 rows present, the
    // first new one gets index 3. The id must also be read before the row is moved from.
    m_IndexById.emplace(row->Id(), m_Rows.size());
    m_Rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace sniper::framework
