/*
 * Puts a typed face on the untyped row storage of the base class. The base asks CreateRow for each
 * row it parses, so every stored row is a TRow, and the static casts in Iterator and GetDataRow
 * rest on that. Lookup by id uses the base's index, while the predicate search and GetAllDataRows
 * walk the rows.
 */
#pragma once

#include <concepts>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/datatable/DataTableBase.h"

namespace sniper::framework {

// The typed view of a table: rows by id, first match and all rows, always in read order.
template <typename TRow>
class DataTable final : public DataTableBase {
 public:
  using DataTableBase::DataTableBase;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TRow;
    using difference_type = std::ptrdiff_t;
    using pointer = const TRow*;
    using reference = const TRow&;
    using Base = typename std::vector<std::unique_ptr<IDataRow>>::const_iterator;

    Iterator() = default;
    explicit Iterator(Base it) : m_It(it) {}
    reference operator*() const { return static_cast<const TRow&>(**m_It); }
    pointer operator->() const { return static_cast<const TRow*>(m_It->get()); }
    Iterator& operator++() {
      ++m_It;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++m_It;
      return old;
    }
    bool operator==(const Iterator& other) const = default;

   private:
    // Points into the base's row vector, so a parse that adds rows or a Clear invalidates it.
    Base m_It;
  };

  // Nothing when no row has the id.
  const TRow* GetDataRow(std::int32_t id) const { return static_cast<const TRow*>(GetDataRowBase(id)); }

  // Tests rows one by one and stops at the first match; null when none fits.
  template <typename Predicate>
    requires std::predicate<Predicate&, const TRow&>
  const TRow* GetDataRow(Predicate&& predicate) const {
    for (const TRow& row : *this) {
      if (predicate(row)) {
        return &row;
      }
    }
    return nullptr;
  }

  // The table keeps ownership. The pointers survive later parses, since a growing vector moves
  // only the unique_ptrs, but not Clear or the table's end.
  std::vector<const TRow*> GetAllDataRows() const {
    std::vector<const TRow*> rows;
    rows.reserve(Rows().size());
    for (const TRow& row : *this) {
      rows.push_back(&row);
    }
    return rows;
  }

  Iterator begin() const { return Iterator(Rows().begin()); }
  Iterator end() const { return Iterator(Rows().end()); }

 protected:
  std::unique_ptr<IDataRow> CreateRow() const override { return std::make_unique<TRow>(); }
};

}  // namespace sniper::framework
