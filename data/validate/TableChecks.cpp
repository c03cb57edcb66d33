/*
 * Checks the loaded data tables row by row and against each other: ids that must name a row
 * elsewhere, enum names and values, number ranges, and paths below the assets folder.
 * AddTableChecks registers one function per topic; each fetches its tables from the ContentContext
 * and adds what it finds to the ContentReport, going on after a bad row so that one run can list
 * many problems. The Require helpers hold the rules that several topics share. A table the context
 * returns as null is skipped, along with the comparisons that need it, so it causes no follow-on
 * reports here.
 */
#include "data/validate/TableChecks.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/ids/EntityTypeId.h"
#include "core/ids/GunAction.h"
#include "core/ids/GunPartKind.h"
#include "core/ids/MapTheme.h"
#include "core/ids/MusicId.h"
#include "core/ids/SoundId.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "data/tables/ComponentRow.h"
#include "data/tables/EntityRow.h"
#include "data/tables/GunRow.h"
#include "data/tables/GunShopRow.h"
#include "data/tables/HeroRow.h"
#include "data/tables/HitObstacleRow.h"
#include "data/tables/LevelRewardRow.h"
#include "data/tables/LevelRow.h"
#include "data/tables/LevelUnlockBoxRow.h"
#include "data/tables/LocalizationRow.h"
#include "data/tables/MissionRow.h"
#include "data/tables/MusicRow.h"
#include "data/tables/OnlineBoxRow.h"
#include "data/tables/SceneRow.h"
#include "data/tables/SignInRow.h"
#include "data/tables/SoundRow.h"
#include "data/tables/TargetRow.h"
#include "data/tables/TrialGunRow.h"
#include "data/tables/UIFormRow.h"
#include "data/tables/UiSoundRow.h"

namespace sniper::data {

namespace {

// The target kinds a level layout may name: 1 "Target1" .. 22 "TargetHelicopterOneHitTake" (0 is none).
constexpr int kFirstTargetKind = 1;
// Both ends are inclusive. CheckTargets demands a row for each number in the range and rejects ids
// outside it, so a new kind needs this bound raised together with its row.
constexpr int kLastTargetKind = 22;
// CheckHitObstacles uses this list both ways: a row's ObsType must be in it, and each entry must
// have at least one row. The comparison is case-sensitive.
constexpr std::string_view kSurfaceKinds[] = {"Wood", "Stone", "Iron", "Water"};

// Takes the file name in a message from the row type, so the table that was read and the file that
// is blamed cannot drift apart.
template <typename TRow>
std::string File() {
  return ContentContext::TableFile(TRow::kTableName);
}

// Succeeds only when the number takes up the whole text: "12" passes, while "12a", " 12", "+12",
// an empty text and a value too large for int fail. A leading minus is accepted. After "12a" out
// already holds 12, so callers must not use it when the result is false.
bool ParseWholeInt(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Keeps empty pieces: "3||7" gives "3", "" and "7", and an empty text gives one empty piece, so
// the result is never empty. The pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
    if (at == std::string_view::npos) {
      return parts;
    }
    start = at + 1;
  }
}

// Matches an enum and its table in both directions: each named value needs a row, and each row's
// id must be a named value. Zero is left out of the first pass and refused in the second, so a
// table must not hold a row 0 even where the enum names that value.
template <typename TRow, typename E>
void RequireRowPerValue(const ContentContext& context, ContentReport& report, std::span<const core::EnumName<E>> values,
                        const char* enumName) {
  const auto* table = context.Table<TRow>();
  if (table == nullptr) {
    return;
  }
  for (const auto& entry : values) {
    const auto id = static_cast<std::int32_t>(entry.value);
    if (id != 0 && !table->HasDataRow(id)) {
      report.Add(File<TRow>(), {}, fmt::format("no row for {} {} ({})", enumName, entry.name, id));
    }
  }
  for (const TRow& row : *table) {
    if (row.Id() == 0 || !core::IsNamedValue(values, row.Id())) {
      report.AddForRow(File<TRow>(), row.Id(), fmt::format("id {} is no {} value", row.Id(), enumName));
    }
  }
}

// The column argument only labels the message, which lets callers pass an id they worked out
// themselves, as CheckHeroes does. Zero gets no special treatment: it is reported unless the text
// table has a row 0.
void RequireText(const ContentContext& context, ContentReport& report, const std::string& file, int rowId,
                 const char* column, int textId) {
  const auto* texts = context.Table<LocalizationRow>();
  if (texts != nullptr && !texts->HasDataRow(textId)) {
    report.AddForRow(file, rowId, fmt::format("{} {} names no row of {}", column, textId, File<LocalizationRow>()));
  }
}

void RequireEntity(const ContentContext& context, ContentReport& report, const std::string& file, int rowId,
                   int entityTypeId) {
  const auto* entities = context.Table<EntityRow>();
  if (entities != nullptr && !entities->HasDataRow(entityTypeId)) {
    report.AddForRow(file, rowId, fmt::format("EnityId {} names no row of {}", entityTypeId, File<EntityRow>()));
  }
}

void RequireSound(const ContentContext& context, ContentReport& report, const std::string& file, int rowId,
                  const char* column, int soundId) {
  const auto* sounds = context.Table<SoundRow>();
  if (sounds != nullptr && !sounds->HasDataRow(soundId)) {
    report.AddForRow(file, rowId, fmt::format("{} {} names no row of {}", column, soundId, File<SoundRow>()));
  }
}

// A file the showroom loads by a row's path, below the assets folder.
void RequireAssetFile(const ContentContext& context, ContentReport& report, const std::string& file, int rowId,
                      const char* column, const std::string& path) {
  // Passing an error code makes a failed file lookup count as a missing file instead of throwing
  // and ending the check.
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(context.AssetsDir() / path, error)) {
    report.AddForRow(file, rowId, fmt::format("{} \"{}\" names no file below the assets folder", column, path));
  }
}

void RequireCostType(ContentReport& report, const std::string& file, int rowId, const char* column, int value) {
  if (value < 0 || value > 2) {
    report.AddForRow(file, rowId, fmt::format("{} {} is not 0 (None), 1 (ShowAds) or 2 (CostCoin)", column, value));
  }
}

// A level and its reward share one id, so the two tables must hold the same ids. The level loop
// finds levels without a reward, and the reward loop finds rewards whose level is gone.
void CheckLevels(const ContentContext& context, ContentReport& report) {
  const auto* levels = context.Table<LevelRow>();
  const auto* rewards = context.Table<LevelRewardRow>();
  const auto* scenes = context.Table<SceneRow>();
  if (levels == nullptr) {
    return;
  }
  // The loops below have nothing to say about a table without rows, so an empty one needs its own
  // report.
  if (levels->Count() == 0) {
    report.Add(File<LevelRow>(), {}, "holds no level");
  }
  for (const LevelRow& level : *levels) {
    if (scenes != nullptr && !scenes->HasDataRow(level.SceneId())) {
      report.AddForRow(File<LevelRow>(), level.Id(),
                       fmt::format("SceneId {} names no row of {}", level.SceneId(), File<SceneRow>()));
    }
    if (rewards != nullptr && !rewards->HasDataRow(level.Id())) {
      report.AddForRow(File<LevelRow>(), level.Id(), fmt::format("has no reward row in {}", File<LevelRewardRow>()));
    }
    RequireText(context, report, File<LevelRow>(), level.Id(), "NameId", level.NameId());
    // Zero relive bullets are allowed, but a level that starts with zero bullets is not.
    if (level.DefaultBulletCount() <= 0 || level.ReliveBulletCount() < 0) {
      report.AddForRow(File<LevelRow>(), level.Id(), "DefaultBulletCount must be > 0 and ReliveBulletCount >= 0");
    }
  }
  if (rewards == nullptr) {
    return;
  }
  for (const LevelRewardRow& reward : *rewards) {
    if (!levels->HasDataRow(reward.Id())) {
      report.AddForRow(File<LevelRewardRow>(), reward.Id(), fmt::format("names no level of {}", File<LevelRow>()));
    }
    if (reward.FirstWinGold() <= 0) {
      report.AddForRow(File<LevelRewardRow>(), reward.Id(), "FirstWinGold must be > 0");
    }
  }
}

void CheckScenes(const ContentContext& context, ContentReport& report) {
  const auto* scenes = context.Table<SceneRow>();
  if (scenes == nullptr) {
    return;
  }
  for (const SceneRow& scene : *scenes) {
    // Only whether the name converts matters here; the theme value itself is not used afterwards.
    core::MapTheme theme{};
    if (!core::FromName(scene.EnumName(), theme)) {
      report.AddForRow(File<SceneRow>(), scene.Id(), fmt::format("EnumName \"{}\" is no MapTheme", scene.EnumName()));
    }
    if (scene.ScenePath().empty()) {
      report.AddForRow(File<SceneRow>(), scene.Id(), "ScenePath is empty");
    }
    if (scene.MusicId() != 0) {
      RequireSound(context, report, File<SceneRow>(), scene.Id(), "MusicId", scene.MusicId());
    }
    // Only a shortage is reported: two values fail, three pass, and so do four or more.
    if (scene.LightAngle().size() < 3) {
      report.AddForRow(File<SceneRow>(), scene.Id(),
                       fmt::format("LightAngle holds {} values, needs 3", scene.LightAngle().size()));
    }
  }
}

// The meaning of TargetId depends on TargetType: the same number 5 is looked up among heroes for
// type 1, guns for type 2 and parts for type 3. A new item type needs its own case here, or its
// rows are reported as unknown.
void CheckUnlocks(const ContentContext& context, ContentReport& report) {
  const auto* unlocks = context.Table<LevelUnlockBoxRow>();
  if (unlocks == nullptr) {
    return;
  }
  const auto* levels = context.Table<LevelRow>();
  const auto* heroes = context.Table<HeroRow>();
  const auto* guns = context.Table<GunRow>();
  const auto* parts = context.Table<ComponentRow>();
  const std::string file = File<LevelUnlockBoxRow>();
  for (const LevelUnlockBoxRow& rule : *unlocks) {
    if (levels != nullptr && !levels->HasDataRow(rule.TargetLvId())) {
      report.AddForRow(file, rule.Id(), fmt::format("TargetLvId {} names no level", rule.TargetLvId()));
    }
    // Starts true and stays true when the table to look in is null, so only a lookup that really
    // failed is reported.
    bool known = true;
    switch (rule.TargetType()) {
      case 1:
        known = heroes == nullptr || heroes->HasDataRow(rule.TargetId());
        break;
      case 2:
        known = guns == nullptr || guns->HasDataRow(rule.TargetId());
        break;
      case 3:
        known = parts == nullptr || parts->HasDataRow(rule.TargetId());
        break;
      default:
        report.AddForRow(file, rule.Id(),
                         fmt::format("TargetType {} is not 1 (Hero), 2 (Gun) or 3 (Component)", rule.TargetType()));
        // This continue belongs to the loop, not the switch: with an unknown type there is no
        // table to look TargetId up in, so the rest of the rule is left unchecked.
        continue;
    }
    if (!known) {
      report.AddForRow(file, rule.Id(),
                       fmt::format("TargetId {} names no item of TargetType {}", rule.TargetId(), rule.TargetType()));
    }
    RequireCostType(report, file, rule.Id(), "TargetCostType", rule.TargetCostType());
  }
}

// A gun and its shop entry share one id, and each side is checked for a missing partner. The two
// loops are independent, so shop rows still get their cost type and path checked when the gun
// table is null, and the other way round.
void CheckGuns(const ContentContext& context, ContentReport& report) {
  const auto* guns = context.Table<GunRow>();
  const auto* shop = context.Table<GunShopRow>();
  if (guns != nullptr) {
    for (const GunRow& gun : *guns) {
      if (shop != nullptr && !shop->HasDataRow(gun.Id())) {
        report.AddForRow(File<GunRow>(), gun.Id(), fmt::format("has no row in {}", File<GunShopRow>()));
      }
      RequireSound(context, report, File<GunRow>(), gun.Id(), "Sound", gun.Sound());
      if (gun.ShootIntervalTime() <= 0.0f) {
        report.AddForRow(File<GunRow>(), gun.Id(), "ShootIntervalTime must be > 0");
      }
    }
  }
  if (shop != nullptr) {
    for (const GunShopRow& entry : *shop) {
      if (guns != nullptr && !guns->HasDataRow(entry.Id())) {
        report.AddForRow(File<GunShopRow>(), entry.Id(), fmt::format("names no gun of {}", File<GunRow>()));
      }
      RequireCostType(report, File<GunShopRow>(), entry.Id(), "UnlockType", entry.UnlockType());
      RequireAssetFile(context, report, File<GunShopRow>(), entry.Id(), "ShopPath", entry.ShopPath());
    }
  }
}

// Works out per part whether its kind, action, cost type and model are valid, and across parts
// whether those offered for the same gun and kind agree on PartSort.
void CheckParts(const ContentContext& context, ContentReport& report) {
  const auto* parts = context.Table<ComponentRow>();
  if (parts == nullptr) {
    return;
  }
  const auto* guns = context.Table<GunRow>();
  const std::string file = File<ComponentRow>();
  // The first part seen for a gun and kind sets the PartSort that later ones must match. If part 5
  // has PartSort 2 for gun 1 and part 6 of the same kind has 3, the message is on part 6 and names
  // part 5. Rows are compared with the first part, not the previous one, so a third part with 2
  // passes.
  std::map<std::pair<int, int>, std::pair<int, int>> sortByGunAndKind;  // -> (PartSort, first part id)
  for (const ComponentRow& part : *parts) {
    if (part.GunPart() == 0 || !core::IsNamedValue(core::AllGunPartKinds(), part.GunPart())) {
      report.AddForRow(file, part.Id(), fmt::format("GunPart {} is no part kind", part.GunPart()));
    }
    if (!core::IsNamedValue(core::AllGunActions(), part.InteractionType())) {
      report.AddForRow(file, part.Id(), fmt::format("InteractionType {} is no GunAction", part.InteractionType()));
    }
    RequireCostType(report, file, part.Id(), "UnlockType", part.UnlockType());
    // An empty choice has no model; every other part shows one.
    if (part.IsEmpty() != part.ModelPath().empty()) {
      report.AddForRow(file, part.Id(), part.IsEmpty() ? "is empty but names a ModelPath" : "has no ModelPath");
    } else if (!part.IsEmpty()) {
      RequireAssetFile(context, report, file, part.Id(), "ModelPath", part.ModelPath());
    }
    for (std::int32_t gunId : part.ApplyToGunId()) {
      if (guns != nullptr && !guns->HasDataRow(gunId)) {
        report.AddForRow(file, part.Id(), fmt::format("ApplyToGunId {} names no gun", gunId));
      }
      // try_emplace leaves an existing entry alone, so added tells whether this part is the first
      // of its gun and kind, and it points at the first part's values either way.
      const auto [it, added] =
          sortByGunAndKind.try_emplace({gunId, part.GunPart()}, std::make_pair(part.PartSort(), part.Id()));
      if (!added && it->second.first != part.PartSort()) {
        report.AddForRow(file, part.Id(),
                         fmt::format("PartSort {} differs from {} of part {} (same gun {} and kind)", part.PartSort(),
                                     it->second.first, it->second.second, gunId));
      }
    }
  }
}

// ComponentId is a '|' separated text that runs parallel to the GunPart list: with "3|7" and kinds
// {1, 2}, part 3 must be of kind 1 and part 7 of kind 2. Each part must also list the trial's gun
// among those it fits.
void CheckTrialGuns(const ContentContext& context, ContentReport& report) {
  const auto* trials = context.Table<TrialGunRow>();
  if (trials == nullptr) {
    return;
  }
  const auto* guns = context.Table<GunRow>();
  const auto* parts = context.Table<ComponentRow>();
  const std::string file = File<TrialGunRow>();
  for (const TrialGunRow& trial : *trials) {
    if (guns != nullptr && !guns->HasDataRow(trial.GunId())) {
      report.AddForRow(file, trial.Id(), fmt::format("GunId {} names no gun", trial.GunId()));
    }
    const std::vector<std::string_view> ids = Split(trial.ComponentId(), '|');
    // Entries are paired by position, so with unequal lengths the pairs mean nothing and the row
    // is left after one message. It also keeps the GunPart index below in range. An empty
    // ComponentId counts as one id, not none.
    if (ids.size() != trial.GunPart().size()) {
      report.AddForRow(file, trial.Id(),
                       fmt::format("ComponentId holds {} ids for {} part kinds", ids.size(), trial.GunPart().size()));
      continue;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
      int partId = 0;
      if (!ParseWholeInt(ids[i], partId)) {
        report.AddForRow(file, trial.Id(), fmt::format("ComponentId entry \"{}\" is not a whole number", ids[i]));
        continue;
      }
      // A null part has two causes: the part table is null, which is passed over quietly, or the
      // id has no row, which is reported.
      const ComponentRow* part = parts == nullptr ? nullptr : parts->GetDataRow(partId);
      if (part == nullptr) {
        if (parts != nullptr) {
          report.AddForRow(file, trial.Id(), fmt::format("part {} names no row of {}", partId, File<ComponentRow>()));
        }
        continue;
      }
      if (part->GunPart() != trial.GunPart()[i]) {
        report.AddForRow(file, trial.Id(),
                         fmt::format("part {} is of kind {}, not {}", partId, part->GunPart(), trial.GunPart()[i]));
      }
      const auto& fits = part->ApplyToGunId();
      if (std::find(fits.begin(), fits.end(), trial.GunId()) == fits.end()) {
        report.AddForRow(file, trial.Id(), fmt::format("part {} does not fit gun {}", partId, trial.GunId()));
      }
    }
  }
}

// A hero's name goes through two steps: EnumName must convert to a TextId, and that id's number
// must be a row of the text table.
void CheckHeroes(const ContentContext& context, ContentReport& report) {
  const auto* heroes = context.Table<HeroRow>();
  if (heroes == nullptr) {
    return;
  }
  for (const HeroRow& hero : *heroes) {
    RequireEntity(context, report, File<HeroRow>(), hero.Id(), hero.EnityId());
    core::TextId textId{};
    if (!core::FromName(hero.EnumName(), textId)) {
      report.AddForRow(File<HeroRow>(), hero.Id(), fmt::format("EnumName \"{}\" is no TextId", hero.EnumName()));
    } else {
      // Runs only after a successful conversion; otherwise textId would still be zero and a
      // second, misleading message could follow.
      RequireText(context, report, File<HeroRow>(), hero.Id(), "EnumName's text", static_cast<int>(textId));
    }
    RequireCostType(report, File<HeroRow>(), hero.Id(), "UnlockType", hero.UnlockType());
    RequireAssetFile(context, report, File<HeroRow>(), hero.Id(), "ShopPath", hero.ShopPath());
    RequireAssetFile(context, report, File<HeroRow>(), hero.Id(), "SkinTex", hero.SkinTex());
    RequireAssetFile(context, report, File<HeroRow>(), hero.Id(), "UIIcon", hero.UIIcon());
  }
}

// The first loop finds gaps in the range of kinds and the second finds rows outside it, such as id
// 0 or 23. Missing kinds have no row to point at, so they are reported on the file as a whole.
void CheckTargets(const ContentContext& context, ContentReport& report) {
  const auto* targets = context.Table<TargetRow>();
  if (targets == nullptr) {
    return;
  }
  for (int kind = kFirstTargetKind; kind <= kLastTargetKind; ++kind) {
    if (!targets->HasDataRow(kind)) {
      report.Add(File<TargetRow>(), {}, fmt::format("no row for target kind {}", kind));
    }
  }
  for (const TargetRow& target : *targets) {
    if (target.Id() < kFirstTargetKind || target.Id() > kLastTargetKind) {
      report.AddForRow(File<TargetRow>(), target.Id(), fmt::format("id {} is no target kind", target.Id()));
    }
    RequireEntity(context, report, File<TargetRow>(), target.Id(), target.EnityId());
    if (target.Health() <= 0.0f) {
      report.AddForRow(File<TargetRow>(), target.Id(), "Health must be > 0");
    }
  }
}

// Tests only that the name is filled in, not that an asset of that name exists. TRow needs
// AssetName() and Id(), and a kTableName for the message.
template <typename TRow>
void RequireAssetNames(const ContentContext& context, ContentReport& report) {
  const auto* table = context.Table<TRow>();
  if (table == nullptr) {
    return;
  }
  for (const TRow& row : *table) {
    if (row.AssetName().empty()) {
      report.AddForRow(File<TRow>(), row.Id(), "AssetName is empty");
    }
  }
}

// Sounds, interface sounds and music each pair their own enum with their own table, so an id added
// to one of these enums needs a row in the matching table.
void CheckAudio(const ContentContext& context, ContentReport& report) {
  RequireRowPerValue<SoundRow>(context, report, core::AllSoundIds(), "SoundId");
  RequireRowPerValue<UiSoundRow>(context, report, core::AllUISoundIds(), "UISoundId");
  RequireRowPerValue<MusicRow>(context, report, core::AllMusicIds(), "MusicId");
  RequireAssetNames<SoundRow>(context, report);
  RequireAssetNames<UiSoundRow>(context, report);
  RequireAssetNames<MusicRow>(context, report);
}

void CheckTexts(const ContentContext& context, ContentReport& report) {
  const auto* texts = context.Table<LocalizationRow>();
  if (texts == nullptr) {
    return;
  }
  for (const auto& entry : core::AllTextIds()) {
    const auto id = static_cast<std::int32_t>(entry.value);
    const LocalizationRow* row = texts->GetDataRow(id);
    // The zero value needs no row, so neither a missing row nor a different name is reported for
    // it.
    if (id == 0) {
      continue;
    }
    if (row == nullptr) {
      report.Add(File<LocalizationRow>(), {}, fmt::format("no row for TextId {} ({})", entry.name, id));
    } else if (row->EnumName() != entry.name) {
      report.AddForRow(File<LocalizationRow>(), id,
                       fmt::format("EnumName \"{}\" differs from TextId name {}", row->EnumName(), entry.name));
    }
  }
  // An empty cell shows an empty text: every language column must be filled.
  for (const LocalizationRow& row : *texts) {
    // The columns are walked by number from 0 up to and including Vietnamese, so a language added
    // after it is checked only once this bound is moved.
    for (int column = 0; column <= static_cast<int>(LocalizationColumn::Vietnamese); ++column) {
      const auto language = static_cast<LocalizationColumn>(column);
      if (row.Text(language).empty()) {
        report.AddForRow(File<LocalizationRow>(), row.Id(), fmt::format("{} text is empty", ToString(language)));
      }
    }
  }
}

// Ids must run from 1 without gaps in the order the table yields them. The expected number goes up
// by one per row whatever the row holds, so ids 1, 2, 4, 5 give two messages: 4 where 3 was
// expected, and 5 where 4 was.
void CheckMissions(const ContentContext& context, ContentReport& report) {
  const auto* missions = context.Table<MissionRow>();
  if (missions == nullptr) {
    return;
  }
  const auto* texts = context.Table<LocalizationRow>();
  int expected = 1;
  for (const MissionRow& mission : *missions) {
    if (mission.Id() != expected) {
      report.AddForRow(File<MissionRow>(), mission.Id(), fmt::format("task ids must be 1..6 in order; expected {}", expected));
    }
    ++expected;
    int key = 0;
    // ShowTaskName is a text column that holds a text id in digits, so it must parse before it can
    // be looked up.
    if (!ParseWholeInt(mission.ShowTaskName(), key)) {
      report.AddForRow(File<MissionRow>(), mission.Id(),
                       fmt::format("ShowTaskName \"{}\" is not a decimal text id", mission.ShowTaskName()));
    } else if (texts != nullptr && !texts->HasDataRow(key)) {
      report.AddForRow(File<MissionRow>(), mission.Id(),
                       fmt::format("ShowTaskName {} names no row of {}", key, File<LocalizationRow>()));
    }
    if (mission.GFMissionCount() <= 0) {
      report.AddForRow(File<MissionRow>(), mission.Id(), "GFMissionCount must be > 0");
    }
  }
  // The loop cannot notice rows missing from the end: ids 1 to 5 are all in order, and only the
  // count shows that the sixth is absent.
  if (missions->Count() != 6) {
    report.Add(File<MissionRow>(), {}, fmt::format("holds {} tasks, needs 6", missions->Count()));
  }
}

// Looks both for days without a row and for rows that are no day. The length of 7 is written out
// in both loops and the message, so these must change together.
void CheckSignIn(const ContentContext& context, ContentReport& report) {
  const auto* days = context.Table<SignInRow>();
  if (days == nullptr) {
    return;
  }
  for (int day = 1; day <= 7; ++day) {
    if (!days->HasDataRow(day)) {
      report.Add(File<SignInRow>(), {}, fmt::format("no row for day {}", day));
    }
  }
  for (const SignInRow& day : *days) {
    if (day.Id() < 1 || day.Id() > 7) {
      report.AddForRow(File<SignInRow>(), day.Id(), "day must be 1..7");
    }
  }
}

// Accepts kind|amount or kind|min~max in whole numbers. "1|50" and "1|50~100" pass; "1|100~50" and
// "1|50~50" fail because min must be below max, and "1|50~" fails on its empty second amount. The
// kind only has to be a number; which kinds exist is not tested.
bool IsRewardText(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '|');
  int kind = 0;
  if (parts.size() != 2 || !ParseWholeInt(parts[0], kind)) {
    return false;
  }
  const std::vector<std::string_view> amounts = Split(parts[1], '~');
  int low = 0;
  int high = 0;
  if (amounts.size() == 1) {
    return ParseWholeInt(amounts[0], low);
  }
  return amounts.size() == 2 && ParseWholeInt(amounts[0], low) && ParseWholeInt(amounts[1], high) && low < high;
}

// Tests each box on its own and then that types 1 and 2 each occur at least once. One bad text can
// give two messages: "1|50,60" holds a forbidden ',' and also fails to parse as an amount.
void CheckOnlineBoxes(const ContentContext& context, ContentReport& report) {
  const auto* boxes = context.Table<OnlineBoxRow>();
  if (boxes == nullptr) {
    return;
  }
  const std::string file = File<OnlineBoxRow>();
  std::set<int> types;
  for (const OnlineBoxRow& box : *boxes) {
    types.insert(box.GFOnlineBoxType());
    if (box.GFOnlineBoxType() != 1 && box.GFOnlineBoxType() != 2) {
      report.AddForRow(file, box.Id(), fmt::format("GFOnlineBoxType {} is not 1 or 2", box.GFOnlineBoxType()));
    }
    // ':' and ',' separate the saved form of pending boxes.
    for (const std::string* text : {&box.GFOnlineBoxDesc(), &box.GFRewardTime(), &box.GFRewardAds()}) {
      if (text->find_first_of(":,") != std::string::npos) {
        report.AddForRow(file, box.Id(), fmt::format("\"{}\" holds ':' or ','", *text));
      }
    }
    for (const std::string* text : {&box.GFRewardTime(), &box.GFRewardAds()}) {
      if (!IsRewardText(*text)) {
        report.AddForRow(file, box.Id(), fmt::format("reward text \"{}\" is not kind|amount or kind|min~max", *text));
      }
    }
    // A rate of zero is allowed for a box, but a cost time of zero is not.
    if (box.GFCostTime() <= 0 || box.GFRate() < 0) {
      report.AddForRow(file, box.Id(), "GFCostTime must be > 0 and GFRate >= 0");
    }
  }
  for (int type : {1, 2}) {
    if (!types.contains(type)) {
      report.Add(file, {}, fmt::format("no box of type {}", type));
    }
  }
}

// HitEffect and HitAudio hold enum names, not numbers. Each is first converted to its id, and only
// a name that converts is looked up in the entity or sound table, so a misspelt name gives one
// message and not two.
void CheckHitObstacles(const ContentContext& context, ContentReport& report) {
  const auto* obstacles = context.Table<HitObstacleRow>();
  if (obstacles == nullptr) {
    return;
  }
  const std::string file = File<HitObstacleRow>();
  // The transparent std::less<> lets the loop at the end look up string views without building a
  // std::string for each.
  std::set<std::string, std::less<>> kinds;
  for (const HitObstacleRow& obstacle : *obstacles) {
    const bool known = std::find(std::begin(kSurfaceKinds), std::end(kSurfaceKinds), obstacle.ObsType()) !=
                       std::end(kSurfaceKinds);
    if (!known) {
      report.AddForRow(file, obstacle.Id(), fmt::format("ObsType \"{}\" is no surface kind", obstacle.ObsType()));
    }
    kinds.insert(obstacle.ObsType());
    core::EntityTypeId effect{};
    if (!core::FromName(obstacle.HitEffect(), effect)) {
      report.AddForRow(file, obstacle.Id(), fmt::format("HitEffect \"{}\" is no EntityTypeId", obstacle.HitEffect()));
    } else {
      RequireEntity(context, report, file, obstacle.Id(), static_cast<int>(effect));
    }
    core::SoundId sound{};
    if (!core::FromName(obstacle.HitAudio(), sound)) {
      report.AddForRow(file, obstacle.Id(), fmt::format("HitAudio \"{}\" is no SoundId", obstacle.HitAudio()));
    } else {
      RequireSound(context, report, file, obstacle.Id(), "HitAudio", static_cast<int>(sound));
    }
  }
  for (std::string_view kind : kSurfaceKinds) {
    if (!kinds.contains(kind)) {
      report.Add(file, {}, fmt::format("no row for surface {}", kind));
    }
  }
}

// Besides a row for each nonzero EntityTypeId, an entity needs an asset name and a group. The
// group may be any text that is not empty.
void CheckEntities(const ContentContext& context, ContentReport& report) {
  RequireRowPerValue<EntityRow>(context, report, core::AllEntityTypeIds(), "EntityTypeId");
  RequireAssetNames<EntityRow>(context, report);
  if (const auto* entities = context.Table<EntityRow>()) {
    for (const EntityRow& entity : *entities) {
      if (entity.EntityGroup().empty()) {
        report.AddForRow(File<EntityRow>(), entity.Id(), "EntityGroup is empty");
      }
    }
  }
}

// Follows the same pattern as CheckEntities, with UIFormId as the enum and UIGroupName as the text
// that must be filled.
void CheckScreens(const ContentContext& context, ContentReport& report) {
  RequireRowPerValue<UIFormRow>(context, report, core::AllUIFormIds(), "UIFormId");
  RequireAssetNames<UIFormRow>(context, report);
  if (const auto* screens = context.Table<UIFormRow>()) {
    for (const UIFormRow& screen : *screens) {
      if (screen.UIGroupName().empty()) {
        report.AddForRow(File<UIFormRow>(), screen.Id(), "UIGroupName is empty");
      }
    }
  }
}

}  // namespace

// The check functions are local to this file, so a new one takes effect only when it is added
// here. They share no state and each fetches its own tables, so none relies on another having run
// first.
void AddTableChecks(ContentValidator& validator) {
  validator.AddCheck("levels", CheckLevels);
  validator.AddCheck("scenes", CheckScenes);
  validator.AddCheck("unlocks", CheckUnlocks);
  validator.AddCheck("guns", CheckGuns);
  validator.AddCheck("parts", CheckParts);
  validator.AddCheck("trial guns", CheckTrialGuns);
  validator.AddCheck("heroes", CheckHeroes);
  validator.AddCheck("targets", CheckTargets);
  validator.AddCheck("audio", CheckAudio);
  validator.AddCheck("texts", CheckTexts);
  validator.AddCheck("missions", CheckMissions);
  validator.AddCheck("sign-in", CheckSignIn);
  validator.AddCheck("online boxes", CheckOnlineBoxes);
  validator.AddCheck("hit obstacles", CheckHitObstacles);
  validator.AddCheck("entities", CheckEntities);
  validator.AddCheck("screens", CheckScreens);
}

}  // namespace sniper::data
