/*
 * Looks up a screen's table row by the number of its id and returns the asset path, group and two
 * behaviour flags as one value. A missing table and a missing row both give an empty optional, but
 * only the table is logged here.
 */
#include "data/catalog/UIFormCatalog.h"

#include "data/gunmodel/AssetPathHelper.h"
#include "data/tables/UIFormRow.h"
#include "engine/log/Log.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

std::optional<core::ports::UIFormInfo> UIFormCatalog::FindUIForm(core::UIFormId id) const {
  const auto* table = m_Tables.GetDataTable<UIFormRow>();
  if (table == nullptr) {
    engine::log::Error("UIFormCatalog: the screen table is not loaded (asked for {})", core::ToString(id));
    return std::nullopt;
  }
  const UIFormRow* row = table->GetDataRow(static_cast<std::int32_t>(id));
  if (row == nullptr) {
    return std::nullopt;
  }
  return core::ports::UIFormInfo{AssetPathHelper::UIFormAssetPath(row->AssetName()), row->UIGroupName(),
                                 row->AllowMultiInstance(), row->PauseCoveredUIForm()};
}

}  // namespace sniper::data
