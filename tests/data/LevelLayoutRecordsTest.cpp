/*
 * Checks how layout records are looked up and how they are read from text. The lookup tests
 * compare returned pointers with the addresses of the stored elements, so they prove which element
 * was chosen and not merely that an equal one came back. The parsing tests build JSON lines with
 * Row, pass them to ThemeLayoutRows::Parse and check that the entries keep the order and positions
 * of the lines. A LogCapture is opened wherever it matters whether a fallback is silent or logged.
 */
#include <gtest/gtest.h>

#include "data/layout/LevelLayoutEntry.h"
#include "data/layout/SceneLevelStore.h"
#include "data/layout/ThemeLayoutRows.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

// The layout at index i gets i + 1 areas, so two layouts with the same level id still differ in
// content. The store sits on an object of the scene, so the caller's scene must outlive the
// returned reference.
SceneLevelStore& StoreWith(engine::Scene& scene, std::vector<int> levelIds) {
  auto& store = scene.CreateObject(SceneLevelStore::kObjectName).AddComponent<SceneLevelStore>();
  for (std::size_t i = 0; i < levelIds.size(); ++i) {
    LevelLayoutRecord layout(levelIds[i]);
    layout.m_ScenesAreaDatas.resize(i + 1);
    store.m_LevelLayouts.push_back(layout);
  }
  return store;
}

TEST(SceneLevelStoreTest, GetLevelFindsTheFirstMatchElseTheLastLayout) {
  engine::Scene scene;
  SceneLevelStore& store = StoreWith(scene, {1, 2, 3, 3});
  test::LogCapture log;
  struct Case {
    int key;
    std::size_t index;
  };
  // Key 3 is held at indexes 2 and 3 and must give 2, the earlier one. Keys 7 and 0 match nothing
  // and give index 3, the last element, whatever its id.
  for (const Case& c : {Case{2, 1}, Case{7, 3}, Case{3, 2}, Case{1, 0}, Case{0, 3}}) {
    const LevelLayoutRecord* layout = store.GetLevel(c.key);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout, &store.m_LevelLayouts[c.index]) << "key " << c.key;
  }
  EXPECT_EQ(log.ErrorCount(), 0) << "a key without a layout falls back silently";
}

TEST(SceneLevelStoreTest, AnEmptyStoreLogsOneErrorNamingTheKey) {
  engine::Scene scene;
  SceneLevelStore& store = StoreWith(scene, {});
  test::LogCapture log;
  // With no last layout to fall back on, the lookup has to return null, and this is the case that
  // logs.
  EXPECT_EQ(store.GetLevel(4), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("4"));
}

TEST(LevelLayoutRecordTest, GetAreaFindsByIdAndLogsAMissingOne) {
  LevelLayoutRecord layout;
  for (int id : {0, 1, 2}) {
    layout.m_ScenesAreaDatas.emplace_back(id);
  }
  test::LogCapture log;
  ASSERT_NE(layout.GetArea(1), nullptr);
  EXPECT_EQ(layout.GetArea(1), &layout.m_ScenesAreaDatas[1]);
  EXPECT_EQ(log.ErrorCount(), 0);
  // Unlike GetLevel, GetArea has no fallback element: id 3 is one past the stored ids and gives
  // null plus the single error.
  EXPECT_EQ(layout.GetArea(3), nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("3"));
}

TEST(LevelLayoutRecordTest, NewRecordsCarryTheirDefaults) {
  const TargetSpawnRecord target;
  EXPECT_EQ(target.m_EnumTargetType, core::TargetKind::Target1);
  EXPECT_EQ(target.m_EnumTargetAttackType, TargetStance::Stand);
  EXPECT_TRUE(target.IsUseNav);
  EXPECT_EQ(TargetSpawnRecord(5).m_PointId, 5);
  const LevelCameraSetting camera;
  EXPECT_EQ(camera.m_xLimit, glm::vec2(-10.0f, 10.0f));
  EXPECT_EQ(camera.m_yLimit, glm::vec2(-6.0f, 6.0f));
  EXPECT_EQ(camera.m_ShootCamFov, -1.0f);
  EXPECT_EQ(camera.m_AimCamFov, -1.0f);
  EXPECT_EQ(LevelLayoutRecord().m_LevelId, 1);
  EXPECT_TRUE(LevelAreaRecord().m_IsCanDoSlowTime);
  EXPECT_STREQ(ToString(BlindageType::Prone), "Prone");
  EXPECT_STREQ(ToString(CarrierType::Helicopter), "Helicopter");
}

// Builds one line of JSON. The inner m_LevelId is 7 whatever levelId is, so a test can tell the
// entry's id from the record's own. The second area gives only m_xLimit, which leaves m_yLimit to
// its default, and the null members must parse without an error.
std::string Row(int levelId, int kind) {
  return "{\"LevelId\":" + std::to_string(levelId) +
         ",\"LevelData\":{\"m_ScenesAreaDatas\":[{\"m_AreaId\":0},{\"m_AreaId\":1,\"m_TargetPointDatas\":[{"
         "\"m_EnumTargetType\":" +
         std::to_string(kind) +
         ",\"m_TargetPointTransform\":null}],\"m_LevelCameraSerializeData\":{\"m_xLimit\":{\"x\":-20,\"y\":"
         "15}}}],"
         "\"m_LevelId\":7,\"m_StartCameraMovePath\":null}}";
}

TEST(ThemeLayoutRowsTest, ThreeRowsGiveThreeEntriesInFileOrder) {
  const std::string text = Row(1, 1) + "\n" + Row(2, 2) + "\n" + Row(3, 10);
  test::LogCapture log;
  const auto entries = ThemeLayoutRows::Parse(text, "layouts/Desert.txt");
  ASSERT_EQ(entries.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(entries[i].LevelId, i + 1);
    ASSERT_TRUE(entries[i].LevelData.has_value());
  }
  // The third row was written with kind 10, which has to read back as TargetHostage.
  const LevelLayoutRecord& layout = *entries[2].LevelData;
  EXPECT_EQ(layout.m_LevelId, 7);
  ASSERT_EQ(layout.m_ScenesAreaDatas.size(), 2u);
  ASSERT_EQ(layout.m_ScenesAreaDatas[1].m_TargetPointDatas.size(), 1u);
  EXPECT_EQ(layout.m_ScenesAreaDatas[1].m_TargetPointDatas[0].m_EnumTargetType,
            core::TargetKind::TargetHostage);
  EXPECT_EQ(layout.m_ScenesAreaDatas[1].m_LevelCameraSerializeData.m_xLimit, glm::vec2(-20.0f, 15.0f));
  // The row holds no y limit, so the default of the record must survive the parsing of its
  // neighbour.
  EXPECT_EQ(layout.m_ScenesAreaDatas[1].m_LevelCameraSerializeData.m_yLimit, glm::vec2(-6.0f, 6.0f));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(ThemeLayoutRowsTest, EdgeLineFeedsAreIgnoredAndBlankLinesKeepDefaultEntries) {
  struct Case {
    std::string text;
    std::vector<int> levelIds;  // 0: a default entry
  };
  // Line feeds at either end add no entries, but an empty or whitespace-only line between two rows
  // keeps its place: row 1, a blank line and row 3 give the ids 1, 0, 3.
  const Case cases[] = {
      {Row(1, 1) + "\n" + Row(2, 1) + "\n\n\n", {1, 2}},
      {"\n\n" + Row(1, 1) + "\n", {1}},
      {Row(1, 1) + "\n\n" + Row(3, 1) + "\n", {1, 0, 3}},
      {Row(1, 1) + "\n   \t\n" + Row(3, 1), {1, 0, 3}},
      {"", {}},
      {"\n\n", {}},
  };
  test::LogCapture log;
  for (const Case& c : cases) {
    const auto entries = ThemeLayoutRows::Parse(c.text, "layouts/Snow.txt");
    std::vector<int> ids;
    for (const LevelLayoutEntry& entry : entries) {
      ids.push_back(entry.LevelId);
      // Id 0 marks a default entry here, so no row in the cases may use 0 as its own level id.
      EXPECT_EQ(entry.LevelData.has_value(), entry.LevelId != 0);
    }
    EXPECT_EQ(ids, c.levelIds) << c.text;
  }
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(ThemeLayoutRowsTest, ALineThatIsNoEntryLeavesADefaultEntryAndOneError) {
  // The three bad lines fail at different depths: no JSON at all, a string where a number belongs,
  // and an unknown enum value inside a nested point. The last one shows that a fault deep inside
  // discards the whole entry, its LevelId of 4 included.
  const std::string text = Row(1, 1) + "\nnot json\n{\"LevelId\":\"two\"}\n" +
                           "{\"LevelId\":4,\"LevelData\":{\"m_ScenesAreaDatas\":[{\"m_TargetPointDatas\":[{"
                           "\"m_EnumTargetType\":99}]}]}}";
  test::LogCapture log;
  const auto entries = ThemeLayoutRows::Parse(text, "layouts/Valley.txt");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].LevelId, 1);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(entries[i].LevelId, 0);
    EXPECT_FALSE(entries[i].LevelData.has_value());
  }
  EXPECT_EQ(log.ErrorCount(), 3);
  // Every one of the three errors has to carry the path given to Parse.
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "layouts/Valley.txt"), 3);
}

}  // namespace
}  // namespace sniper::data
