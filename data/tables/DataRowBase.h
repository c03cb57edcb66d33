#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/tables/RowFieldVisitor.h"
#include "framework/datatable/ByteWriter.h"
#include "framework/datatable/IDataRow.h"

namespace sniper::data {

// The shape all twenty row classes share. Text form: cell 0 is a label, cell 1 the id, and the
// properties start at FirstPropertyCell() (2, or 3 in tables with a free never-read cell 2).
// Byte form: the id, then the properties, nothing else.
class DataRowBase : public framework::IDataRow {
 public:
  std::int32_t Id() const final { return m_Id; }

  bool ParseDataRow(std::string_view rowText, const std::any& userData, framework::DataRowError& error) final;
  bool ParseDataRow(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length,
                    const std::any& userData, framework::DataRowError& error) final;

  // The byte form of this row without its length prefix.
  void WriteDataRow(framework::ByteWriter& writer) const;

  virtual const char* RowClassName() const = 0;
  virtual int FirstPropertyCell() const = 0;
  virtual void VisitFields(RowFieldVisitor& visitor) = 0;
  virtual void VisitFields(ConstRowFieldVisitor& visitor) const = 0;
  int PropertyCount() const;

 protected:
  // Runs last in both parse operations; the audio rows rebuild their IsMp group here.
  virtual void GeneratePropertyArray() {}

 private:
  std::int32_t m_Id = 0;
};

}  // namespace sniper::data
