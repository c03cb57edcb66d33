/*
 * Loads scene and target tables from a temporary folder and checks what SceneDataModule derives
 * from them. Scene rows become scene infos, while level layouts arrive separately through
 * SetSceneLevelData, grouped by theme name. Pass targets are then found by combining a layout's
 * target kinds with the flags of the target table, so both tables must be in place before the
 * module loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/scene/SceneDataModule.h"
#include "data/tables/DataTableLoader.h"
#include "framework/datatable/DataTableManager.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

// Binary mode keeps the line endings as they are in the file. A file that cannot be opened gives
// an empty string.
std::string ReadAsset(const std::string& name) {
  std::ifstream stream(test::AssetsDir() / name, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Builds a level from plain numbers: an inner list is one area, numbered from 0, and its values
// are target kinds. {{}, {1, 10}} gives an empty area 0 and an area 1 with two targets.
LevelLayoutEntry Entry(int levelId, std::vector<std::vector<int>> areaKinds) {
  LevelLayoutEntry entry;
  entry.LevelId = levelId;
  LevelLayoutRecord layout;
  int areaId = 0;
  for (const auto& kinds : areaKinds) {
    LevelAreaRecord area(areaId++);
    for (int kind : kinds) {
      TargetSpawnRecord target;
      target.m_EnumTargetType = static_cast<core::TargetKind>(kind);
      area.m_TargetPointDatas.push_back(target);
    }
    layout.m_ScenesAreaDatas.push_back(area);
  }
  entry.LevelData = layout;
  return entry;
}

class SceneDataModuleTest : public ::testing::Test {
 protected:
  // The authored scene table and a target table whose hostage row is a pass target.
  void SetUp() override {
    std::filesystem::create_directories(m_Root.Path() / "tables");
    std::ofstream(m_Root.Path() / "tables" / "Scene.txt", std::ios::binary) << ReadAsset("tables/Scene.txt");
    std::string targets = ReadAsset("tables/Target.txt");
    const std::size_t row = targets.find("targethostage");
    // Finds the first TRUE after the hostage row's name, steps over its four letters and turns the
    // next FALSE into TRUE. This depends on the order of the flag columns in Target.txt.
    const std::size_t flag = targets.find("FALSE", targets.find("TRUE", row) + 4);
    targets.replace(flag, 5, "TRUE");
    std::ofstream(m_Root.Path() / "tables" / "Target.txt", std::ios::binary) << targets;
    m_Tables.SetAssetRoot(m_Root.Path());
    DataTableLoader::LoadDataTable(m_Tables, "Scene", "tables/Scene.txt", {});
    DataTableLoader::LoadDataTable(m_Tables, "Target", "tables/Target.txt", {});
    // The tables have to be processed before the module's Load, which throws when the scene table
    // is missing.
    m_Tables.Update();
    m_Module.SetTableSource(&m_Tables);
    m_Module.Load();
  }

  test::TempDir m_Root;
  framework::DataTableManager m_Tables;
  SceneDataModule m_Module;
};

TEST_F(SceneDataModuleTest, SceneInfosComeFromTheSceneRows) {
  const SceneInfo* info = m_Module.GetSceneInfo(3);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetSceneId(), 3);
  EXPECT_EQ(info->GetSceneAssetName(), "scenes/snow_01.json");
  EXPECT_EQ(info->GetMusicId(), 10024);
  EXPECT_EQ(info->GetLightAngle(), (std::vector<float>{35.0f, -60.0f, 0.0f}));
  EXPECT_EQ(info->GetShootFarClipPlane(), 1200);
  EXPECT_EQ(info->GetKillTimeFarClipPlane(), 700);
  test::LogCapture log;
  // Asking for an unknown scene is allowed and silent, unlike asking for an unknown layout, which
  // logs an error.
  EXPECT_EQ(m_Module.GetSceneInfo(99), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SceneDataModuleTest, PassTargetsAreCountedFromTheThemeRowsOfTheScene) {
  ThemeLayoutRowMap rows;
  // Level 1 appears twice, and the first entry must win. It holds kinds 1, 10, 2, 10 and 5, of
  // which 5 is not a pass target, so the count is 4. The second entry would give a different
  // result.
  rows["Desert"] = {Entry(1, {{}, {1, 10}, {2, 10, 5}}), Entry(2, {{}, {3}}), Entry(1, {{}, {4}})};
  // An empty list still counts as rows for the theme, so Snow causes no error here.
  rows["Snow"] = {};
  rows["Island"] = {};
  test::LogCapture log;
  m_Module.SetSceneLevelData(rows);
  EXPECT_EQ(log.ErrorCount(), 1) << "the Desert_Night scene has no rows";
  EXPECT_TRUE(log.Contains("Desert_Night"));
  log.Clear();

  EXPECT_EQ(m_Module.CountPassTargets(1, 1), 4);
  // The kinds come in area order and repeats are kept, so the hostage is listed twice.
  EXPECT_EQ(m_Module.GetPassTargetKinds(2, 1),
            (std::vector<core::TargetKind>{core::TargetKind::Target1, core::TargetKind::TargetHostage,
                                           core::TargetKind::Target2, core::TargetKind::TargetHostage}));
  EXPECT_EQ(m_Module.GetPassTargetTypesExceptHostage(1, 1),
            (std::vector<core::TargetKind>{core::TargetKind::Target1, core::TargetKind::Target2}));
  ASSERT_NE(m_Module.GetLevelLayout(2, 1), nullptr);
  EXPECT_EQ(m_Module.GetLevelLayout(2, 1)->m_ScenesAreaDatas.size(), 3u)
      << "the first entry with the number wins";
  EXPECT_EQ(m_Module.CountPassTargets(1, 2), 1);
  EXPECT_EQ(log.ErrorCount(), 0);

  EXPECT_EQ(m_Module.GetLevelLayout(3, 1), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(m_Module.GetLevelLayout(5, 1), nullptr);
  EXPECT_EQ(log.ErrorCount(), 2);
  // A missing level counts as zero targets, but the failed lookup is still logged.
  EXPECT_EQ(m_Module.CountPassTargets(1, 9), 0);
  EXPECT_EQ(log.ErrorCount(), 3);
}

TEST(SceneDataModuleLoadTest, AMissingSceneTableStopsTheLoadWithAnError) {
  framework::DataTableManager empty;
  SceneDataModule module;
  module.SetTableSource(&empty);
  // A missing scene table stops the load with an exception, so the module cannot go on with no
  // scenes.
  EXPECT_THROW(module.Load(), std::runtime_error);
}

}  // namespace
}  // namespace sniper::data
