/*
 * Guards the id enumerations against accidental renaming, renumbering or loss of entries. A shared
 * template walks each name list and checks it against the conversions in both directions, and
 * further tests pin single values and the handling of unknown input.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ids/EntityTypeId.h"
#include "core/ids/GunAction.h"
#include "core/ids/GunAttribute.h"
#include "core/ids/GunPartKind.h"
#include "core/ids/KillKind.h"
#include "core/ids/MapTheme.h"
#include "core/ids/MusicId.h"
#include "core/ids/SoundId.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"

namespace sniper::core {
namespace {

// Names and values are unique, ascending, and every name reads back to its value.
template <typename E>
void ExpectConsistent(std::span<const EnumName<E>> names, std::size_t expectedCount) {
  // The expected count catches an entry added to or dropped from the list; whoever changes an
  // enumeration on purpose updates the number in the test below.
  EXPECT_EQ(names.size(), expectedCount);
  std::set<std::string> seen;
  // Starting at -1 lets 0 be a valid first value and rejects negative ones. Requiring a strict
  // increase also rules out two names for one value.
  long long previous = -1;
  for (const auto& entry : names) {
    EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
    EXPECT_GT(static_cast<long long>(entry.value), previous) << entry.name;
    previous = static_cast<long long>(entry.value);
    E parsed{};
    EXPECT_TRUE(FromName(entry.name, parsed)) << entry.name;
    EXPECT_EQ(parsed, entry.value);
    EXPECT_STREQ(ToString(entry.value), entry.name);
  }
}

TEST(IdsTest, EveryEnumerationReadsBackByName) {
  ExpectConsistent(AllUIFormIds(), 32);
  ExpectConsistent(AllSoundIds(), 31);
  ExpectConsistent(AllUISoundIds(), 12);
  ExpectConsistent(AllMusicIds(), 6);
  ExpectConsistent(AllEntityTypeIds(), 51);
  ExpectConsistent(AllMapThemes(), 8);
  ExpectConsistent(AllGunPartKinds(), 9);
  ExpectConsistent(AllGunAttributes(), 9);
  ExpectConsistent(AllGunActions(), 5);
  ExpectConsistent(AllKillKinds(), 6);
  // The texts pass their own size, so adding one needs no edit here; their names, order and round
  // trip are still checked.
  ExpectConsistent(AllTextIds(), AllTextIds().size());
}

TEST(IdsTest, ValuesTheTablesAndScreensRelyOn) {
  // Table files and other data refer to these numbers, so an enumerator inserted in the middle
  // must not shift them.
  EXPECT_EQ(static_cast<int>(UIFormId::UICommentFrom), 1017);
  EXPECT_EQ(static_cast<int>(UIFormId::UIPartPurchaseForm), 1033);
  EXPECT_EQ(static_cast<int>(SoundId::Reload_fire), 10029);
  EXPECT_EQ(static_cast<int>(UISoundId::tab), 10010);
  EXPECT_EQ(static_cast<int>(MusicId::bgm_sniper_high), 5);
  EXPECT_EQ(static_cast<int>(EntityTypeId::TargetHelicopterOneHitTake), 1022);
  EXPECT_EQ(static_cast<int>(MapTheme::Valley_Night), 800);
  EXPECT_EQ(static_cast<int>(GunPartKind::GunSight), 5);
  EXPECT_EQ(static_cast<int>(GunAttribute::ReloadTime), 8);
  EXPECT_EQ(static_cast<int>(GunAction::PullBolt), 4);
  EXPECT_EQ(static_cast<int>(KillKind::InterActiveKill), 5);
  EXPECT_EQ(static_cast<int>(TextId::TaskFinishTip), 51);
  EXPECT_EQ(static_cast<int>(TextId::NoAds), 29);
  EXPECT_EQ(static_cast<int>(TextId::LEVEL), 71);
  EXPECT_EQ(static_cast<int>(TextId::Accuracy), 136);
  // 1016 is a gap in the entity ids: casting it compiles, but it has no name.
  EXPECT_FALSE(IsNamedValue(AllEntityTypeIds(), 1016));
}

TEST(IdsTest, UnknownNamesAndValues) {
  EntityTypeId entity = EntityTypeId::Player;
  // Names are matched with their exact case, and a failed lookup leaves the output as it was, so a
  // caller can preset a default.
  EXPECT_FALSE(FromName("eff_hitwood", entity));
  EXPECT_EQ(entity, EntityTypeId::Player);
  EXPECT_TRUE(FromName("Eff_HitWood", entity));
  EXPECT_EQ(entity, EntityTypeId::Eff_HitWood);
  // A value without a name yields the text "Unknown", not null, so the result can be printed
  // directly.
  EXPECT_STREQ(ToString(static_cast<EntityTypeId>(1016)), "Unknown");
  MapTheme theme{};
  EXPECT_FALSE(FromName("", theme));
}

}  // namespace
}  // namespace sniper::core
