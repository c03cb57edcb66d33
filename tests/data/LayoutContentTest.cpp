/*
 * Loads the authored level scenes and runs the layout checks over the real assets, then over
 * damaged copies. The first group expects no problem at all. The second copies the asset folders
 * to a temporary place, breaks one or more files there and looks for the matching wording in the
 * report. A change to the authored scenes, rows or tables can therefore fail this suite without
 * any change in code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/layout/LayoutComponents.h"
#include "data/layout/SceneLevelStore.h"
#include "data/validate/ContentValidator.h"
#include "data/validate/LayoutChecks.h"
#include "data/validate/TableChecks.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/spline/SplinePath.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

// Binary mode keeps line endings as they are, so writing the text back changes nothing but the
// intended edit. A file that cannot be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream truncates the old file, and it is flushed and closed at the end of the
  // statement, so a validation that follows reads the complete new text.
  std::ofstream(file, std::ios::binary) << text;
}

ContentReport Validate(const std::filesystem::path& assets) {
  ContentValidator validator;
  AddLayoutChecks(validator);
  return validator.Run(assets);
}

// Searches the formatted text of each problem for a fragment, so the tests do not depend on the
// full wording or on the order of the problems.
bool Mentions(const ContentReport& report, const std::string& fragment) {
  for (const ContentProblem& problem : report.Problems()) {
    if (ContentReport::Format(problem).find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A copy of the authored tables, scenes and layout rows to break.
class BrokenContentTest : public ::testing::Test {
 protected:
  // Googletest builds a new fixture for each test, so every test damages its own copy and the
  // authored files stay untouched.
  void SetUp() override {
    for (const char* folder : {"tables", "scenes", "layouts"}) {
      std::filesystem::copy(test::AssetsDir() / folder, m_Assets.Path() / folder,
                            std::filesystem::copy_options::recursive);
    }
  }
  std::filesystem::path File(const std::string& name) const { return m_Assets.Path() / name; }

  test::TempDir m_Assets;
};

TEST(LayoutContentTest, EveryLevelSceneLoadsWithItsStoreSpotsAndCameraPaths) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  RegisterLayoutComponents(registry);
  RegisterLayoutComponents(registry);  // a second call changes nothing
  registry.SetSkipUnknownTypes(true);     // the level's own types (lighting) are not this layer's
  for (const char* name : {"desert_01", "desert_02", "snow_01", "snow_02", "desert_night_01", "island_01"}) {
    SCOPED_TRACE(name);
    engine::Scene scene(name);
    // Created anew for each scene, so an error is charged to the scene that caused it.
    test::LogCapture log;
    const auto result = engine::SceneLoader(registry).LoadFile(
        test::AssetsDir() / "scenes" / (std::string(name) + ".json"), scene);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(log.ErrorCount(), 0);
    engine::GameObject* holder = scene.Find(SceneLevelStore::kObjectName);
    // The pointer checks are fatal because the lines after them dereference the result. One
    // failure ends the whole test, so later scenes are not examined.
    ASSERT_NE(holder, nullptr);
    const auto* store = holder->GetComponent<SceneLevelStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->m_StoredSceneTitle, name);
    ASSERT_GE(store->m_LevelLayouts.size(), 4u);
    for (const LevelLayoutRecord& layout : store->m_LevelLayouts) {
      const engine::SplinePath* path = LevelLayoutRecord::PathOf(layout.m_StartCameraMovePath);
      ASSERT_NE(path, nullptr);
      EXPECT_EQ(path->GetWaypointCount(), 3);
      EXPECT_TRUE(layout.m_SceneOriginMgr.IsAlive());
      for (const LevelAreaRecord& area : layout.m_ScenesAreaDatas) {
        const engine::GameObject* spot = area.m_PlayerPointData.m_PlayerHidePointTransform.Get();
        ASSERT_NE(spot, nullptr);
        for (const TargetSpawnRecord& target : area.m_TargetPointDatas) {
          const engine::GameObject* point = target.m_TargetPointTransform.Get();
          ASSERT_NE(point, nullptr);
          // Measured over the ground: drones and helicopters fly, boats float, and a shooter in a
          // helicopter looks down on its targets.
          glm::vec3 offset = point->GetTransform().GetPosition() - spot->GetTransform().GetPosition();
          // Dropping the height leaves the distance over the ground: a target 30 to the side, 40
          // ahead and 25 up counts as 50 away, inside the range of 40 to 150.
          offset.y = 0.0f;
          const float distance = glm::length(offset);
          EXPECT_GE(distance, 40.0f);
          EXPECT_LE(distance, 150.0f);
          EXPECT_GE(point->GetTransform().GetPosition().y, 0.0f);
        }
      }
    }
  }
}

TEST(LayoutContentTest, TheAuthoredContentPassesTheLayoutChecks) {
  const ContentReport report = Validate(test::AssetsDir());
  for (const ContentProblem& problem : report.Problems()) {
    // Reports each problem as its own failure, so one run lists everything that needs repair.
    ADD_FAILURE() << ContentReport::Format(problem);
  }
}

TEST_F(BrokenContentTest, AMissingThemeRowsFileIsNamed) {
  std::filesystem::remove(File("layouts/Island.txt"));
  const ContentReport report = Validate(m_Assets.Path());
  EXPECT_TRUE(Mentions(report, "layouts/Island.txt")) << report.Problems().size();
}

TEST_F(BrokenContentTest, RowsThatDisagreeWithTheSceneAreFound) {
  std::string rows = Read(File("layouts/Snow.txt"));
  // The comma in the search text keeps it from matching kinds such as 10 or 19. The pattern is 21
  // characters long, which is the length replaced below.
  const std::size_t at = rows.find("\"m_EnumTargetType\":1,");
  ASSERT_NE(at, std::string::npos);
  rows.replace(at, 21, "\"m_EnumTargetType\":19,");
  // Only the row file is changed. The scene keeps kind 1, and that difference is what the check
  // must notice.
  Write(File("layouts/Snow.txt"), rows);
  const ContentReport report = Validate(m_Assets.Path());
  EXPECT_TRUE(Mentions(report, "differ from row")) << report.Problems().size();
}

TEST_F(BrokenContentTest, AnAreaWithoutARequiredKillAKindWithoutARowAndBadLimitsAreFound) {
  // Three faults go into one copy, which also shows that the checks carry on after the first
  // problem they find.
  nlohmann::json scene = nlohmann::json::parse(Read(File("scenes/desert_01.json")));
  for (nlohmann::json& object : scene["objects"]) {
    if (object["name"] == SceneLevelStore::kObjectName) {
      // The first shooting area of layout 1 holds only coin boxes (no required kill) and a bad limit.
      nlohmann::json& area = object["components"][0]["fields"]["m_LevelLayouts"][0]["m_ScenesAreaDatas"][1];
      for (nlohmann::json& target : area["m_TargetPointDatas"]) {
        target["m_EnumTargetType"] = 19;
      }
      // The pair is minimum, then maximum, so 40 before 10 is an empty range.
      area["m_LevelCameraSerializeData"]["m_xLimit"] = {40.0, 10.0};
    }
  }
  Write(File("scenes/desert_01.json"), scene.dump(1));
  std::string targets = Read(File("tables/Target.txt"));
  // Removes the row from its first column through its line break: for a row starting at 100 with
  // the break at 140, that is 41 characters. Without the + 1 an empty line would remain in the
  // table.
  targets.erase(targets.find("targetcar\t"),
                targets.find('\n', targets.find("targetcar\t")) - targets.find("targetcar\t") + 1);
  Write(File("tables/Target.txt"), targets);

  const ContentReport report = Validate(m_Assets.Path());
  EXPECT_TRUE(Mentions(report, "no required kill")) << report.Problems().size();
  EXPECT_TRUE(Mentions(report, "minimum is above its maximum"));
  // The message names the kind by number, because the row that described it is gone.
  EXPECT_TRUE(Mentions(report, "kind 7 without a row"));
}

}  // namespace
}  // namespace sniper::data
