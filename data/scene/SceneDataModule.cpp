/*
 * Serves scene data and answers which targets of a layout count towards passing. OnLoad reads the
 * scene table into infos and a list of scene themes; SetSceneLevelData then walks that list to
 * attach layout rows, so it has to come after loading. The pass target queries build on each
 * other: find the layout, walk its areas, and look up each target's kind in the target table.
 */
#include "data/scene/SceneDataModule.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/utility/GameLog.h"
#include "data/modules/ModuleLookup.h"
#include "data/tables/SceneRow.h"
#include "data/tables/TargetRow.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

// A table source set from outside takes precedence over the game's tables, and the result may be
// null, which callers must check.
const framework::DataTableManager* SceneDataModule::Tables() const {
  return m_TableSource != nullptr ? m_TableSource : GameTables();
}

void SceneDataModule::OnLoad() {
  const framework::DataTableManager* tables = Tables();
  const auto* table = tables != nullptr ? tables->GetDataTable<SceneRow>() : nullptr;
  if (table == nullptr) {
    throw std::runtime_error("SceneDataModule: there is no scene table");
  }
  // Recorded as soon as the table is found, before any row is read; OnUnload relies on it to know
  // there is a table to destroy.
  m_HasSceneTable = true;
  m_SceneInfos.clear();
  m_SceneThemes.clear();
  for (const SceneRow& row : *table) {
    // emplace does not overwrite, so a false second means the id was already there. The exception
    // stops the load at that row.
    if (!m_SceneInfos.emplace(row.Id(), SceneInfo(row)).second) {
      throw std::runtime_error("SceneDataModule: scene id " + std::to_string(row.Id()) + " appears twice");
    }
    m_SceneThemes.emplace_back(row.Id(), row.EnumName());
  }
}

void SceneDataModule::OnUnload() {
  // Only the game's own scene table is destroyed. A source passed to SetTableSource is borrowed
  // and stays untouched.
  if (m_HasSceneTable && m_TableSource == nullptr) {
    if (framework::DataTableManager* tables = core::GameManager::DataTable()) {
      tables->DestroyDataTable<SceneRow>();
    }
  }
  m_HasSceneTable = false;
  m_SceneInfos.clear();
  m_SceneThemes.clear();
}

const SceneInfo* SceneDataModule::GetSceneInfo(std::int32_t sceneId) const {
  auto it = m_SceneInfos.find(sceneId);
  return it == m_SceneInfos.end() ? nullptr : &it->second;
}

void SceneDataModule::SetSceneLevelData(const ThemeLayoutRowMap& themeRows) {
  m_Layouts.clear();
  // Holds one copy of the rows per theme during this call. Two scenes naming the same theme get
  // the same shared vector, and since it is a copy, the caller's map need not outlive the call.
  std::map<std::string, std::shared_ptr<const std::vector<LevelLayoutEntry>>, std::less<>> shared;
  for (const auto& [sceneId, theme] : m_SceneThemes) {
    auto it = themeRows.find(theme);
    // The scene is left without layouts, so a later GetLevelLayout for it returns null and logs
    // again.
    if (it == themeRows.end()) {
      core::GameLog::Error("SceneDataModule: no layout rows for map theme '{}' of scene {}", theme, sceneId);
      continue;
    }
    if (m_Layouts.count(sceneId) != 0) {
      continue;
    }
    // The index operator creates a null pointer the first time a theme is met, and null here means
    // the rows are not copied yet.
    auto& rows = shared[theme];
    if (rows == nullptr) {
      rows = std::make_shared<const std::vector<LevelLayoutEntry>>(it->second);
    }
    m_Layouts.emplace(sceneId, rows);
  }
}

const LevelLayoutRecord* SceneDataModule::GetLevelLayout(std::int32_t sceneId,
                                                         std::int32_t layoutNumber) const {
  auto it = m_Layouts.find(sceneId);
  if (it == m_Layouts.end()) {
    core::GameLog::Error("SceneDataModule: scene {} has no layouts", sceneId);
    return nullptr;
  }
  for (const LevelLayoutEntry& entry : *it->second) {
    if (entry.LevelId == layoutNumber) {
      // An entry with the right number but no level data gives null without a log line. Otherwise
      // the pointer leads into the shared rows, so it must not be kept across another
      // SetSceneLevelData call.
      return entry.LevelData ? &*entry.LevelData : nullptr;
    }
  }
  core::GameLog::Error("SceneDataModule: scene {} has no layout number {}", sceneId, layoutNumber);
  return nullptr;
}

bool SceneDataModule::IsPassTarget(core::TargetKind kind) const {
  const framework::DataTableManager* tables = Tables();
  const auto* table = tables != nullptr ? tables->GetDataTable<TargetRow>() : nullptr;
  // The enum's numeric value serves as the row id, so the enum and the target table have to keep
  // the same numbering.
  const TargetRow* row = table != nullptr ? table->GetDataRow(static_cast<std::int32_t>(kind)) : nullptr;
  if (row == nullptr) {
    core::GameLog::Error("SceneDataModule: target kind {} has no target row", core::ToString(kind));
    return false;
  }
  return row->IsPassTarget();
}

std::vector<core::TargetKind> SceneDataModule::GetPassTargetKinds(std::int32_t sceneId,
                                                                  std::int32_t layoutNumber) const {
  std::vector<core::TargetKind> kinds;
  const LevelLayoutRecord* layout = GetLevelLayout(sceneId, layoutNumber);
  if (layout == nullptr) {
    return kinds;
  }
  for (const LevelAreaRecord& area : layout->m_ScenesAreaDatas) {
    for (const TargetSpawnRecord& target : area.m_TargetPointDatas) {
      // One element is added per spawn record, not per distinct kind: three spawns of one pass
      // kind give three elements. CountPassTargets depends on this, as it returns the size of the
      // list.
      if (IsPassTarget(target.m_EnumTargetType)) {
        kinds.push_back(target.m_EnumTargetType);
      }
    }
  }
  return kinds;
}

int SceneDataModule::CountPassTargets(int sceneId, int layoutNumber) const {
  return static_cast<int>(GetPassTargetKinds(sceneId, layoutNumber).size());
}

std::vector<core::TargetKind> SceneDataModule::GetPassTargetTypesExceptHostage(
    std::int32_t sceneId, std::int32_t layoutNumber) const {
  std::vector<core::TargetKind> kinds = GetPassTargetKinds(sceneId, layoutNumber);
  // Removes each hostage entry and keeps the order and repeats of the rest.
  std::erase(kinds, core::TargetKind::TargetHostage);
  return kinds;
}

}  // namespace sniper::data
