/*
 * Turns sound, screen-sound and music ids into the plain values that the sound port hands out.
 * Each lookup goes through FindRow, which picks the table by row type, and then copies the row's
 * fields beside a path built from its asset name and mp3 flag. An empty optional tells the caller
 * that there is nothing to play.
 */
#include "data/catalog/SoundCatalog.h"

#include "data/gunmodel/AssetPathHelper.h"
#include "data/tables/MusicRow.h"
#include "data/tables/SoundRow.h"
#include "data/tables/UiSoundRow.h"
#include "engine/log/Log.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

namespace {

template <typename TRow, typename TId>
const TRow* FindRow(const framework::DataTableManager& tables, TId id, const char* tableName) {
  // The row type selects the table, so TRow and tableName must belong together; the name serves
  // only the log text.
  const auto* table = tables.GetDataTable<TRow>();
  if (table == nullptr) {
    engine::log::Error("SoundCatalog: the {} table is not loaded (asked for {})", tableName, core::ToString(id));
    return nullptr;
  }
  // The enum's number is the row key. A null from here is passed on without a log, unlike a
  // missing table.
  return table->GetDataRow(static_cast<std::int32_t>(id));
}

}  // namespace

std::optional<core::ports::SoundInfo> SoundCatalog::FindSound(core::SoundId id) const {
  const SoundRow* row = FindRow<SoundRow>(m_Tables, id, SoundRow::kTableName);
  if (row == nullptr) {
    return std::nullopt;
  }
  // The values are matched by position, so their order has to follow the fields of SoundInfo.
  return core::ports::SoundInfo{AssetPathHelper::SoundAssetPath(row->AssetName(), row->IsMp3()),
                                row->Priority(),
                                row->Loop(),
                                row->Volume(),
                                row->SpatialBlend(),
                                row->MaxDistance()};
}

std::optional<core::ports::UiSoundInfo> SoundCatalog::FindUiSound(core::UISoundId id) const {
  const UiSoundRow* row = FindRow<UiSoundRow>(m_Tables, id, UiSoundRow::kTableName);
  if (row == nullptr) {
    return std::nullopt;
  }
  return core::ports::UiSoundInfo{AssetPathHelper::UISoundAssetPath(row->AssetName(), row->IsMp3()), row->Priority(),
                                  row->Volume()};
}

std::optional<core::ports::MusicInfo> SoundCatalog::FindMusic(core::MusicId id) const {
  const MusicRow* row = FindRow<MusicRow>(m_Tables, id, MusicRow::kTableName);
  if (row == nullptr) {
    return std::nullopt;
  }
  return core::ports::MusicInfo{AssetPathHelper::MusicAssetPath(row->AssetName(), row->IsMp3()), row->Volume()};
}

}  // namespace sniper::data
