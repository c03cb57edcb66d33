/*
 * Checks how a gun id and its part ids become a GunConfig: a JSON key that identifies the
 * combination and a map from part kind to part id. The constructor sorts the ids, writes them all
 * to the key and looks up their kinds in the gun module, so the fixture launches a GunWorld before
 * each test. Configs read back from JSON carry the ids alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/utility/JsonHelper.h"
#include "data/gunmodel/GunConfig.h"
#include "tests/data/GunDataFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using core::GunPartKind;
using test::GunWorld;
using test::TableSet;

// Gun 101 with stocks 201 and 202 and barrel 305.
TableSet Gun101() {
  TableSet tables;
  tables.guns.push_back({.id = 101});
  tables.shops.push_back({.id = 101});
  tables.heroes.push_back({});
  tables.parts.push_back({.id = 201, .kind = 2, .guns = "101"});
  tables.parts.push_back({.id = 202, .kind = 2, .guns = "101", .rank = 2});
  tables.parts.push_back({.id = 305, .kind = 3, .guns = "101"});
  return tables;
}

class GunConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { m_World.Launch(); }
  // Built anew for each test, so a part equipped in one does not show in another. Guns() may be
  // called only after SetUp has launched the world.
  GunWorld m_World{Gun101()};
};

TEST_F(GunConfigTest, PartOrderDoesNotChangeTheKey) {
  std::vector<int> given{305, 201};
  const GunConfig a(101, given, m_World.Guns());
  const GunConfig b(101, {201, 305}, m_World.Guns());
  EXPECT_EQ(a.GetKey(), R"({"GunId":101,"PartIds":[201,305]})");
  EXPECT_EQ(a.GetKey(), b.GetKey());
  EXPECT_EQ(a.GetKeyText(), a.GetKey());
  EXPECT_EQ(a.PartIds, (std::vector<int>{201, 305}));
  // The caller's list is sorted in place.
  EXPECT_EQ(given, (std::vector<int>{201, 305}));
  const GunConfig::PartMap expected{{GunPartKind::GunStock, 201}, {GunPartKind::GunBarrel, 305}};
  EXPECT_EQ(a.GetPartMap(), expected);
}

TEST_F(GunConfigTest, AnEmptyPartListGivesAnEmptyArray) {
  const GunConfig config(101, {}, m_World.Guns());
  EXPECT_EQ(config.GetKey(), R"({"GunId":101,"PartIds":[]})");
  EXPECT_TRUE(config.GetPartMap().empty());
}

TEST_F(GunConfigTest, TwoPartsOfOneKindKeepTheLaterInTheMapAndBothInTheKey) {
  // The ids are sorted to 201, 202, 305 before the map is filled, so stock 202 overwrites 201
  // although the caller named 201 last.
  const GunConfig config(101, {305, 202, 201}, m_World.Guns());
  EXPECT_EQ(config.GetKey(), R"({"GunId":101,"PartIds":[201,202,305]})");
  const GunConfig::PartMap expected{{GunPartKind::GunStock, 202}, {GunPartKind::GunBarrel, 305}};
  EXPECT_EQ(config.GetPartMap(), expected);
}

TEST_F(GunConfigTest, AnIdWithoutPartIsLoggedAndStaysInTheKey) {
  sniper::test::LogCapture log;
  // No part has id -1, so the map gets one entry, for 201. The key sorts -1 to the front.
  const GunConfig config(101, {201, -1}, m_World.Guns());
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(config.GetKey(), R"({"GunId":101,"PartIds":[-1,201]})");
  EXPECT_EQ(config.GetPartMap().size(), 1u);
}

TEST_F(GunConfigTest, TheJsonFormsMatchTheKeyAndTheReadBackHasNoKey) {
  const GunConfig written(101, {305, 201}, m_World.Guns());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((core::JsonHelper::ToJson<GunConfig, nlohmann::ordered_json>(written)), written.GetKey());
  const std::optional<GunConfig> read = GunConfig::FromJsonText(written.GetKey());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->GunId, 101);
  EXPECT_EQ(read->PartIds, written.PartIds);
  // FromJsonText gets no gun module to look kinds up in; the ids come back, but key and map stay
  // empty.
  EXPECT_TRUE(read->GetKey().empty());
  EXPECT_TRUE(read->GetPartMap().empty());
}

TEST_F(GunConfigTest, MalformedTextIsOneErrorAndNoConfig) {
  for (const char* text : {"", "{", R"({"GunId":"x","PartIds":[]})", R"({"PartIds":[1]})"}) {
    SCOPED_TRACE(text);
    // Created inside the loop so that each text is checked against its own count of one error.
    sniper::test::LogCapture log;
    EXPECT_FALSE(GunConfig::FromJsonText(text).has_value());
    EXPECT_EQ(log.ErrorCount(), 1);
  }
}

TEST_F(GunConfigTest, TheCurrentConfigHoldsTheEquippedPartOfEveryKind) {
  // First-seen gun: the first candidate of each kind is equipped.
  EXPECT_EQ(m_World.Guns().BuildCurrentGunConfig()->GetKey(), R"({"GunId":101,"PartIds":[201,305]})");
  // Changes the loadout's own part state, which the next BuildCurrentGunConfig reads: stock 201
  // gives way to 202 and barrel 305 stays.
  m_World.Guns().GetGunLoadout(101)->GetPartState().EquipPart(GunPartKind::GunStock, 202);
  EXPECT_EQ(m_World.Guns().BuildCurrentGunConfig()->GetKey(), R"({"GunId":101,"PartIds":[202,305]})");
}

}  // namespace
}  // namespace sniper::data
