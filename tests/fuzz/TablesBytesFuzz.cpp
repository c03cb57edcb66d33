// The byte form of the data tables: every row class reads the same bytes, as each would read its
// own table file at preload.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/tables/DataTableLoader.h"
#include "framework/datatable/DataTableManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const sniper::data::RowClassInfo& info : sniper::data::DataTableLoader::RowClasses()) {
    sniper::framework::DataTableManager tables;
    sniper::framework::DataTableBase& table = info.create(tables, "");
    if (table.ParseBytes(std::span(data, size), "fuzz.bytes").success) {
      for (int i = 0; i < table.Count(); ++i) {
        (void)table.GetDataRowBase(table.RowAt(i).Id());
      }
    }
  }
  return 0;
}
