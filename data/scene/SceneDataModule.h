#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/types/TargetKind.h"
#include "data/layout/LevelLayoutEntry.h"
#include "data/level/ILevelSceneCatalog.h"
#include "data/modules/GameDataModule.h"
#include "data/scene/SceneInfo.h"

namespace sniper::framework {
class DataTableManager;
}

namespace sniper::data {

// Map theme name -> that theme's layout rows, as the preload phase read them.
using ThemeLayoutRowMap = std::map<std::string, std::vector<LevelLayoutEntry>, std::less<>>;

// The scenes: one SceneInfo per scene row, and each scene's layout rows (those of its map
// theme, the row's EnumName), so pass targets can be counted before a level scene is loaded.
class SceneDataModule final : public GameDataModule, public ILevelSceneCatalog {
 public:
  SceneDataModule() = default;

  // Null without a log when there is no row of that id.
  const SceneInfo* GetSceneInfo(std::int32_t sceneId) const;
  const SceneInfo* FindSceneInfo(int sceneId) const override { return GetSceneInfo(sceneId); }
  // Stores each scene row's theme array under its scene id (the first row of an id wins); a theme
  // without rows is logged once per scene row.
  void SetSceneLevelData(const ThemeLayoutRowMap& themeRows);
  // The layout of the first entry with that layout number; null with one error line when the
  // scene has no layouts or none with that number.
  const LevelLayoutRecord* GetLevelLayout(std::int32_t sceneId, std::int32_t layoutNumber) const;
  // Over all areas and target records of the layout: those whose kind's target row is a pass
  // target. 0 (and the lookup's error line) when there is no layout.
  int CountPassTargets(int sceneId, int layoutNumber) const override;
  std::vector<core::TargetKind> GetPassTargetKinds(std::int32_t sceneId, std::int32_t layoutNumber) const;
  std::vector<core::TargetKind> GetPassTargetTypesExceptHostage(std::int32_t sceneId,
                                                                std::int32_t layoutNumber) const;

  // Tests and tools: the table store to read (default: the game's).
  void SetTableSource(const framework::DataTableManager* tables) { m_TableSource = tables; }

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  const framework::DataTableManager* Tables() const;
  bool IsPassTarget(core::TargetKind kind) const;

  const framework::DataTableManager* m_TableSource = nullptr;
  bool m_HasSceneTable = false;
  std::map<std::int32_t, SceneInfo> m_SceneInfos;
  // Scene ids in table order with the theme each names, kept for SetSceneLevelData.
  std::vector<std::pair<std::int32_t, std::string>> m_SceneThemes;
  std::map<std::int32_t, std::shared_ptr<const std::vector<LevelLayoutEntry>>> m_Layouts;
};

}  // namespace sniper::data
