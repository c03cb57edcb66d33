/*
 * Converts rows between text, bytes and members without knowing the concrete row class. Each
 * operation builds a visitor and passes it to the row's VisitFields, which calls Field once per
 * property in a fixed order; the overload chosen by the property's type does the reading or
 * writing. The id is handled separately, ahead of the properties. A visit cannot be cut short, so
 * both readers keep their first error and ignore the calls that follow, and the parse operations
 * check for it afterwards.
 */
#include "data/tables/DataRowBase.h"

#include <fmt/format.h>

#include "data/tables/DataRowBinaryReader.h"
#include "data/tables/DataTableLoader.h"
#include "framework/datatable/ByteReader.h"

namespace sniper::data {

namespace {

// Counts by visiting, so the number follows the row's own field list. A list property counts once,
// as it fills a single cell.
class FieldCounter final : public ConstRowFieldVisitor {
 public:
  int count = 0;
  void Field(const char*, const std::int32_t&) override { ++count; }
  void Field(const char*, const float&) override { ++count; }
  void Field(const char*, const bool&) override { ++count; }
  void Field(const char*, const std::string&) override { ++count; }
  void Field(const char*, const std::vector<std::int32_t>&) override { ++count; }
  void Field(const char*, const std::vector<float>&) override { ++count; }
};

// Reads one cell per Field call, moving right from firstCell. It keeps a reference to the cell
// vector, which must outlive the reader.
class TextFieldReader final : public RowFieldVisitor {
 public:
  TextFieldReader(const std::vector<std::string_view>& cells, int firstCell, int neededCells, const char* rowClass)
      : m_Cells(cells), m_Cell(firstCell), m_NeededCells(neededCells), m_RowClass(rowClass) {}

  void Field(const char* name, std::int32_t& value) override {
    Next(name, [&](std::string_view cell, std::string& reason) { return DataTableLoader::ParseInt(cell, value, reason); });
  }
  void Field(const char* name, float& value) override {
    Next(name, [&](std::string_view cell, std::string& reason) { return DataTableLoader::ParseFloat(cell, value, reason); });
  }
  void Field(const char* name, bool& value) override {
    Next(name, [&](std::string_view cell, std::string& reason) { return DataTableLoader::ParseBool(cell, value, reason); });
  }
  void Field(const char* name, std::string& value) override {
    // Text is copied as it stands and cannot fail; an empty cell gives an empty string.
    Next(name, [&](std::string_view cell, std::string&) {
      value.assign(cell);
      return true;
    });
  }
  void Field(const char* name, std::vector<std::int32_t>& value) override {
    Next(name, [&](std::string_view cell, std::string& reason) { return DataTableLoader::ParseIntList(cell, value, reason); });
  }
  void Field(const char* name, std::vector<float>& value) override {
    Next(name,
         [&](std::string_view cell, std::string& reason) { return DataTableLoader::ParseFloatList(cell, value, reason); });
  }

  bool Ok() const { return m_Error.reason.empty(); }
  const framework::DataRowError& Error() const { return m_Error; }

  template <typename Parse>
  void Next(const char* name, Parse&& parse) {
    // The position is taken before the checks, so an error carries the field's own cell number.
    const int cell = m_Cell++;
    if (!Ok()) {
      return;
    }
    // A ComponentRow line with 18 cells fails here at IsCanRefit, whose cell is 18, and the
    // message says that 19 are needed. Extra cells raise no error.
    if (static_cast<std::size_t>(cell) >= m_Cells.size()) {
      m_Error = {cell, fmt::format("{}: missing; the line has {} cells, {} needs {}", name, m_Cells.size(), m_RowClass,
                                   m_NeededCells)};
      return;
    }
    std::string reason;
    if (!parse(m_Cells[static_cast<std::size_t>(cell)], reason)) {
      // The name in front keeps the reason non-empty even when the parser gave none, and Ok()
      // depends on that.
      m_Error = {cell, fmt::format("{}: {}", name, reason)};
    }
  }

 private:
  const std::vector<std::string_view>& m_Cells;
  int m_Cell;
  int m_NeededCells;
  const char* m_RowClass;
  framework::DataRowError m_Error;
};

// Byte form counterpart of the text reader. Bytes have no cells, so errors give the field's index
// instead.
class ByteFieldReader final : public RowFieldVisitor {
 public:
  explicit ByteFieldReader(framework::ByteReader& reader) : m_Reader(reader) {}

  void Field(const char* name, std::int32_t& value) override { Next(name, [&] { value = m_Reader.Read7BitEncodedInt(); }); }
  void Field(const char* name, float& value) override { Next(name, [&] { value = m_Reader.ReadFloat(); }); }
  void Field(const char* name, bool& value) override { Next(name, [&] { value = m_Reader.ReadBool(); }); }
  void Field(const char* name, std::string& value) override { Next(name, [&] { value = m_Reader.ReadString(); }); }
  void Field(const char* name, std::vector<std::int32_t>& value) override {
    Next(name, [&] { value = DataRowBinaryReader::ReadIntList(m_Reader); });
  }
  void Field(const char* name, std::vector<float>& value) override {
    Next(name, [&] { value = DataRowBinaryReader::ReadFloatList(m_Reader); });
  }

  const framework::DataRowError& Error() const { return m_Error; }

 private:
  template <typename Read>
  void Next(const char* name, Read&& read) {
    const int field = m_Field++;
    // After a failure nothing more is read, so later members keep their former values.
    if (!m_Error.reason.empty()) {
      return;
    }
    read();
    // The reader reports failure through its state, so this check comes after the read, when the
    // member has already been assigned.
    if (!m_Reader.Ok()) {
      m_Error = {field, fmt::format("{}: {}", name, m_Reader.Failure())};
    }
  }

  framework::ByteReader& m_Reader;
  framework::DataRowError m_Error;
  int m_Field = 1;  // the id is field 0
};

// Must mirror ByteFieldReader call for call, or written rows cannot be read back. A single integer
// is 7-bit encoded, but a list uses fixed four-byte integers: {5, 7} becomes 2, 5, 7 in twelve
// bytes.
class ByteFieldWriter final : public ConstRowFieldVisitor {
 public:
  explicit ByteFieldWriter(framework::ByteWriter& writer) : m_Writer(writer) {}
  void Field(const char*, const std::int32_t& value) override { m_Writer.Write7BitEncodedInt(value); }
  void Field(const char*, const float& value) override { m_Writer.WriteFloat(value); }
  void Field(const char*, const bool& value) override { m_Writer.WriteBool(value); }
  void Field(const char*, const std::string& value) override { m_Writer.WriteString(value); }
  void Field(const char*, const std::vector<std::int32_t>& value) override {
    m_Writer.WriteInt32(static_cast<std::int32_t>(value.size()));
    for (std::int32_t element : value) {
      m_Writer.WriteInt32(element);
    }
  }
  void Field(const char*, const std::vector<float>& value) override {
    m_Writer.WriteInt32(static_cast<std::int32_t>(value.size()));
    for (float element : value) {
      m_Writer.WriteFloat(element);
    }
  }

 private:
  framework::ByteWriter& m_Writer;
};

}  // namespace

int DataRowBase::PropertyCount() const {
  FieldCounter counter;
  VisitFields(counter);
  return counter.count;
}

bool DataRowBase::ParseDataRow(std::string_view rowText, const std::any&, framework::DataRowError& error) {
  const std::vector<std::string_view> cells = DataTableLoader::SplitCells(rowText);
  // Used only in the error text; the check itself is made cell by cell.
  const int neededCells = FirstPropertyCell() + PropertyCount();
  TextFieldReader id(cells, 1, neededCells, RowClassName());
  id.Field("Id", m_Id);
  if (!id.Ok()) {
    error = id.Error();
    return false;
  }
  // A second reader is needed because the properties need not start right after the id: with a
  // first property cell of 3, cell 2 is skipped.
  TextFieldReader properties(cells, FirstPropertyCell(), neededCells, RowClassName());
  VisitFields(properties);
  // On failure the row is left partly filled: the id and the properties before the bad one already
  // hold the new values.
  if (!properties.Ok()) {
    error = properties.Error();
    return false;
  }
  GeneratePropertyArray();
  return true;
}

bool DataRowBase::ParseDataRow(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length,
                               const std::any&, framework::DataRowError& error) {
  framework::ByteReader reader(bytes, start, length);
  m_Id = reader.Read7BitEncodedInt();
  if (!reader.Ok()) {
    error = {0, fmt::format("Id: {}", reader.Failure())};
    return false;
  }
  ByteFieldReader fields(reader);
  VisitFields(fields);
  if (!fields.Error().reason.empty()) {
    error = fields.Error();
    return false;
  }
  // Reached only when all fields were read, so an override can rely on complete values.
  GeneratePropertyArray();
  return true;
}

void DataRowBase::WriteDataRow(framework::ByteWriter& writer) const {
  // The id goes first because the byte parse reads it before visiting the properties.
  writer.Write7BitEncodedInt(m_Id);
  ByteFieldWriter fields(writer);
  VisitFields(fields);
}

}  // namespace sniper::data
