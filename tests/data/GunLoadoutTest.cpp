/*
 * Checks the attribute values a GunLoadout derives from a gun's base values and its parts, the
 * texts shown for them, and the paths AssetPathHelper builds. The loadout's GunTuningState holds a
 * preview part and an equipped part per kind; a value is the base plus the parts chosen. Value
 * lists use the gun's attribute order, so index 0 is recoil and index 1 the scope. Most numbers
 * come from LoadoutTables, and one test uses the authored tables.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "data/gunmodel/AssetPathHelper.h"
#include "data/gunmodel/ModelText.h"
#include "data/tables/PreloadNameTable.h"
#include "tests/data/GunDataFixture.h"

namespace sniper::data {
namespace {

using core::GunAttribute;
using core::GunPartKind;
using test::GunWorld;
using test::TableSet;

// Gun 1: recoil 2, scope 4; stocks 11 (recoil 0.5) and 12 (recoil 0.25, scope 0.125), barrels 21
// (recoil 0.25) and 22 (recoil -3).
TableSet LoadoutTables() {
  TableSet tables = test::MinimalTables();
  tables.guns[0].recoil = 2.0f;
  tables.guns[0].lensFov = 4.0f;
  tables.parts = {
      {.id = 11, .kind = 2, .guns = "1", .recoil = 0.5f},
      {.id = 12, .kind = 2, .guns = "1", .rank = 2, .recoil = 0.25f, .lensFov = 0.125f},
      {.id = 21, .kind = 3, .guns = "1", .recoil = 0.25f},
      {.id = 22, .kind = 3, .guns = "1", .rank = 2, .recoil = -3.0f},
  };
  return tables;
}

TEST(GunLoadoutTest, EntriesComeInTheGunOrderAndAddThePreviewParts) {
  GunWorld world(LoadoutTables());
  world.Launch();
  const GunLoadout& loadout = *world.Guns().GetGunLoadout(1);
  std::vector<GunAttribute> kinds;
  for (const AttributeEntry* entry : loadout.GetAttributeEntries()) {
    kinds.push_back(entry->GetKind());
  }
  // This order differs from that of a part, which puts ReloadTime before SniperLens, so an index
  // from one list must not be used in the other.
  EXPECT_EQ(kinds, (std::vector<GunAttribute>{GunAttribute::Recoil, GunAttribute::SniperLens, GunAttribute::ReloadTime,
                                               GunAttribute::Mass, GunAttribute::Range}));
  // Equipped first candidates: 11 and 21.
  EXPECT_FLOAT_EQ(loadout.GetAttribute(GunAttribute::Recoil), 2.75f);
  EXPECT_EQ(loadout.GetAttributeEntry(GunAttribute::Recoil)->GetValueText(), "2.75");
  EXPECT_EQ(loadout.GetAttributeEntry(GunAttribute::Damage), nullptr);
  EXPECT_EQ(loadout.GetGunName(), "Gun 1");
  ASSERT_NE(loadout.GetShopRow(), nullptr);
  EXPECT_EQ(loadout.GetShopRow()->Id(), 1);
}

TEST(GunLoadoutTest, PreviewMovesThePreviewValuesAndEquipTheEquippedOnes) {
  GunWorld world(LoadoutTables());
  world.Launch();
  GunLoadout& loadout = *world.Guns().GetGunLoadout(1);
  GunTuningState& state = loadout.GetPartState();
  const std::vector<float> before = loadout.GetEquippedValues();
  EXPECT_EQ(loadout.GetPreviewValues(), before);

  // Stock 12 replaces 11 in the preview alone: recoil is 2 + 0.25 + 0.25 = 2.5 and scope 4 + 0.125
  // = 4.125.
  state.SetPreviewPart(GunPartKind::GunStock, 12);
  EXPECT_EQ(loadout.GetEquippedValues(), before);
  EXPECT_FLOAT_EQ(loadout.GetPreviewValues()[0], 2.5f);
  EXPECT_FLOAT_EQ(loadout.GetPreviewValues()[1], 4.125f);
  EXPECT_EQ(loadout.GetAttributeEntry(GunAttribute::Recoil)->GetValueText(), "2.5");
  // The scope text is not rounded.
  EXPECT_EQ(loadout.GetAttributeEntry(GunAttribute::SniperLens)->GetValueText(), "4.125x");

  // Returns the preview to stock 11. Equipping barrel 22 then moves the equipped recoil to 2 + 0.5
  // - 3 = -0.5, while the preview still counts barrel 21 and stays at 2.75.
  state.ResetPreview();
  state.EquipPart(GunPartKind::GunBarrel, 22);
  EXPECT_FLOAT_EQ(loadout.GetEquippedValues()[0], -0.5f);
  EXPECT_FLOAT_EQ(loadout.GetPreviewValues()[0], 2.75f);
}

TEST(GunLoadoutTest, RangesClampTheMaximumAtZeroOnly) {
  TableSet tables = LoadoutTables();
  tables.guns[0].recoil = -1.0f;
  tables.parts[0].recoil = 0.5f;
  tables.parts[1].recoil = 0.0f;
  tables.parts[2].recoil = 0.0f;
  GunWorld world(tables);
  world.Launch();
  const GunLoadout& loadout = *world.Guns().GetGunLoadout(1);
  // The best stock and barrel give -1 + 0.5 + 0 = -0.5, which is raised to 0. The worst give -1 +
  // 0 - 3 = -4, and the minimum is not clamped.
  EXPECT_FLOAT_EQ(loadout.GetMaxValues()[0], 0.0f);
  EXPECT_FLOAT_EQ(loadout.GetMinValues()[0], -4.0f);
  // Scope: base 4, the best lens adds 0.125.
  EXPECT_FLOAT_EQ(loadout.GetMaxValues()[1], 4.125f);
  EXPECT_FLOAT_EQ(loadout.GetMinValues()[1], 4.0f);
}

// Without parts the ranges ignore the base values: recoil is 30 here, yet the maximum is 0. The
// infinite minimum is what callers get, so code that compares or draws ranges has to expect it.
TEST(GunLoadoutTest, AGunWithoutPartsHasMaximumZeroAndMinimumInfinity) {
  GunWorld world(test::MinimalTables());
  world.Launch();
  const GunLoadout& loadout = *world.Guns().GetGunLoadout(1);
  ASSERT_EQ(loadout.GetMaxValues().size(), 5u);
  for (float value : loadout.GetMaxValues()) {
    EXPECT_EQ(value, 0.0f);
  }
  for (float value : loadout.GetMinValues()) {
    EXPECT_EQ(value, std::numeric_limits<float>::infinity());
  }
  EXPECT_TRUE(loadout.GetPartState().PartKinds().empty());
}

TEST(GunLoadoutTest, ValueTextsRoundToHundredthsHalfToEven) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties: 0.125 goes down to the even 0.12
  // and 0.375 up to the even 0.38. Trailing zeros are dropped, so 1.0 shows as "1".
  for (const Case c : {Case{0.125f, "0.12"}, Case{0.375f, "0.38"}, Case{2.75f, "2.75"}, Case{-0.125f, "-0.12"},
                       Case{1.0f, "1"}, Case{2.5f, "2.5"}, Case{1234.5678f, "1234.57"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(model_text::RoundedToHundredths(c.value), c.text);
  }
  TableSet tables = test::MinimalTables();
  tables.guns[0].recoil = 0.125f;
  GunWorld world(tables);
  world.Launch();
  // The same rounding reached through a loadout; the gun has no parts, so the text is its base
  // value.
  EXPECT_EQ(world.Guns().GetGunLoadout(1)->GetAttributeEntry(GunAttribute::Recoil)->GetValueText(), "0.12");
}

TEST(GunLoadoutTest, AuthoredPartsChangeTheShownAttributes) {
  auto world = GunWorld::FromAuthoredContent();
  world->Launch();
  for (const GunLoadout* loadout : world->Guns().GetAllGunLoadouts()) {
    SCOPED_TRACE(loadout->GetGunId());
    const std::vector<float> max = loadout->GetMaxValues();
    const std::vector<float> min = loadout->GetMinValues();
    int changed = 0;
    for (std::size_t i = 0; i < max.size(); ++i) {
      // Counts the attributes some choice of parts can move. A gun without parts would add
      // nothing, as 0 is not above infinity.
      changed += max[i] > min[i] ? 1 : 0;
    }
    EXPECT_GE(changed, 3);
    EXPECT_GE(loadout->GetPartState().RefitKinds().size(), 4u);
  }
}

TEST(AssetPathHelperTest, PathsFitTheAssetLayout) {
  // Compared with PreloadNameTable instead of a literal, so the two sources of table paths cannot
  // drift apart unnoticed.
  EXPECT_EQ(AssetPathHelper::DataTableAssetPath("Gun", false), PreloadNameTable::AssetPath("Gun", false));
  EXPECT_EQ(AssetPathHelper::DataTableAssetPath("Gun", true), PreloadNameTable::AssetPath("Gun", true));
  EXPECT_EQ(AssetPathHelper::SoundAssetPath("sounds/fire_01", false), "sounds/fire_01.wav");
  EXPECT_EQ(AssetPathHelper::MusicAssetPath("sounds/menu", true), "sounds/menu.mp3");
  // An entity name already carries its folder and extension and comes back unchanged, while the
  // sound and music names gain an extension.
  EXPECT_EQ(AssetPathHelper::EntityAssetPath("entities/Gun1.json"), "entities/Gun1.json");
  EXPECT_EQ(AssetPathHelper::ConfigAssetPath("engine", false), "config/engine.json");
  EXPECT_EQ(AssetPathHelper::EnvironmentAssetPath("Desert"), "layouts/Desert.txt");
  EXPECT_EQ(AssetPathHelper::ResultSceneTexturePath(3), "textures/result/scene_3.png");
  EXPECT_EQ(AssetPathHelper::UIFormAssetPath(""), "");
}

}  // namespace
}  // namespace sniper::data
