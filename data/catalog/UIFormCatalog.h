#pragma once

#include "core/ports/IUIFormCatalog.h"

namespace sniper::framework {
class DataTableManager;
}

namespace sniper::data {

// The screen table for the UI helper. The table is looked up at each call, so the catalog may
// be installed before preload reads it; a call while the table is missing logs one error.
class UIFormCatalog final : public core::ports::IUIFormCatalog {
 public:
  explicit UIFormCatalog(const framework::DataTableManager& tables) : m_Tables(tables) {}
  std::optional<core::ports::UIFormInfo> FindUIForm(core::UIFormId id) const override;

 private:
  const framework::DataTableManager& m_Tables;
};

}  // namespace sniper::data
