/*
 * Builds the unlock rules from the game's data tables and answers from them whether an item is
 * locked, what it costs and from which level it is open. OnLoad finds the progress store, then
 * lets the level unlock rows make their rules before the items' own rows fill the gaps. Lookups by
 * item go through m_RulesByKind and lookups by level through m_LevelRules; both point at entries
 * owned by m_Entries. The unlocked state is not held here: asking, setting and buying all meet in
 * the flags of m_Store.
 */
#include "data/modules/UnlockDataModule.h"

#include <iterator>

#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/ModuleLookup.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/tables/ComponentRow.h"
#include "data/tables/GunShopRow.h"
#include "data/tables/HeroRow.h"
#include "data/tables/LevelUnlockBoxRow.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {
namespace {

// Has to pass before a table number is cast to ItemKind; Hero and Part themselves are inside the
// range.
bool IsRuleKind(std::int32_t number) {
  return number >= static_cast<std::int32_t>(ItemKind::Hero) && number <= static_cast<std::int32_t>(ItemKind::Part);
}

// Gives CostCoin for a number that names no cost type, for example 7. The text and the id serve
// only the error line.
UnlockCostType CostTypeOrCoins(std::int32_t number, const char* what, std::int32_t id) {
  UnlockCostType type = UnlockCostType::CostCoin;
  if (!CostTypeFromNumber(number, type)) {
    // Unknown cost kinds stay buyable rather than becoming free.
    core::GameLog::Error("UnlockDataModule: {} {} has unknown unlock cost type {}; it costs coins", what, id, number);
    return UnlockCostType::CostCoin;
  }
  return type;
}

}  // namespace

UnlockDataModule::UnlockDataModule() = default;
UnlockDataModule::~UnlockDataModule() = default;

void UnlockDataModule::OnLoad() {
  m_Entries.clear();
  m_RulesByKind.clear();
  m_LevelRules.clear();
  // Gives each of these kinds a map even when no row names it, so RulesOf finds an empty map
  // rather than none.
  for (ItemKind kind : {ItemKind::Hero, ItemKind::Gun, ItemKind::Component, ItemKind::Part}) {
    m_RulesByKind[kind];
  }
  // Needed before any rule is built, because AddOwnRowRule writes the flags of free items straight
  // into the store.
  m_Store = FindProgressStore(*this);
  if (m_Store == nullptr) {
    core::GameLog::Error("UnlockDataModule: no progress store; every locked item reads as locked");
  }
  // Level rules go first: AddOwnRowRule makes a rule only where none exists, so in the other order
  // an item's own row would already be in place when its level row arrives.
  BuildLevelRules();
  BuildGunRules();
  BuildHeroRules();
  BuildPartRules();
}

std::int32_t UnlockDataModule::GetCurrentLevelId() const {
  // The sources are tried again on each call and nothing is cached, so a query set later takes
  // effect at once.
  if (m_CurrentLevelQuery) {
    return m_CurrentLevelQuery();
  }
  if (const LevelDataModule* levels = FindDataModule<LevelDataModule>(*this)) {
    return levels->GetCurrentLevelId();
  }
  return m_Store != nullptr ? m_Store->GetLevelProgressWithSkip() : 1;
}

// Each entry is allocated on its own, so the returned reference and the pointers in the maps hold
// while the vector grows; they end when OnLoad clears m_Entries.
const UnlockEntry& UnlockDataModule::AddEntry(UnlockEntry entry) {
  m_Entries.push_back(std::make_unique<UnlockEntry>(entry));
  return *m_Entries.back();
}

// Uses find rather than the index operator, so asking for a kind without a map returns null and
// adds nothing.
UnlockDataModule::RuleMap* UnlockDataModule::RulesOf(ItemKind kind) {
  const auto found = m_RulesByKind.find(kind);
  return found == m_RulesByKind.end() ? nullptr : &found->second;
}

const UnlockDataModule::RuleMap* UnlockDataModule::RulesOf(ItemKind kind) const {
  const auto found = m_RulesByKind.find(kind);
  return found == m_RulesByKind.end() ? nullptr : &found->second;
}

void UnlockDataModule::BuildLevelRules() {
  const framework::DataTableManager* tables = GameTables();
  const auto* table = tables != nullptr ? tables->GetDataTable<LevelUnlockBoxRow>() : nullptr;
  if (table == nullptr) {
    return;
  }
  for (const LevelUnlockBoxRow& row : *table) {
    if (!IsRuleKind(row.TargetType())) {
      core::GameLog::Error("UnlockDataModule: level unlock row {} has target type {}, which is no item kind; skipped",
                           row.Id(), row.TargetType());
      continue;
    }
    const auto kind = static_cast<ItemKind>(row.TargetType());
    const UnlockCostType cost = CostTypeOrCoins(row.TargetCostType(), "level unlock row", row.Id());
    const UnlockEntry& entry = AddEntry(UnlockEntry(row.TargetLvId(), kind, row.TargetId(), cost, row.TargetCostNum()));
    // A later row for the same item wins here, while the earlier entry can still be the rule of
    // its level. With gun 7 listed at levels 3 and 5, the gun's rule says 5, yet m_LevelRules
    // still has the first entry under 3.
    m_RulesByKind[kind][row.TargetId()] = &entry;
    // One rule is kept per level: of two rows with the same level, the later one is found by
    // level, though both items keep their own rule.
    m_LevelRules[row.TargetLvId()] = &entry;
  }
}

void UnlockDataModule::AddOwnRowRule(ItemKind kind, std::int32_t targetId, std::int32_t costTypeNumber,
                                     std::int32_t costCount) {
  RuleMap& rules = m_RulesByKind[kind];
  auto found = rules.find(targetId);
  // An item already named by a level row keeps that rule, and the cost in its own row is ignored.
  if (found == rules.end()) {
    const UnlockCostType cost = CostTypeOrCoins(costTypeNumber, ToString(kind), targetId);
    // With kEveryLevel, which is -1, the level test in IsUnlockLevelReached passes for any current
    // level from -1 up.
    const UnlockEntry& entry = AddEntry(UnlockEntry(UnlockEntry::kEveryLevel, kind, targetId, cost, costCount));
    found = rules.emplace(targetId, &entry).first;
  }
  // Looks at the rule in force, which may be a level rule; a free one is saved unlocked at load
  // without asking for the player's level.
  if (found->second->CostType == UnlockCostType::None) {
    SetUnlocked(kind, targetId);
  }
}

// Without the table, guns that no level row names get no rule at all, and IsUnlocked reports an
// item without a rule as unlocked. The hero and part builders work the same way.
void UnlockDataModule::BuildGunRules() {
  const framework::DataTableManager* tables = GameTables();
  const auto* table = tables != nullptr ? tables->GetDataTable<GunShopRow>() : nullptr;
  if (table == nullptr) {
    return;
  }
  for (const GunShopRow& row : *table) {
    AddOwnRowRule(ItemKind::Gun, row.Id(), row.UnlockType(), row.Cost());
  }
}

void UnlockDataModule::BuildHeroRules() {
  const framework::DataTableManager* tables = GameTables();
  const auto* table = tables != nullptr ? tables->GetDataTable<HeroRow>() : nullptr;
  if (table == nullptr) {
    return;
  }
  for (const HeroRow& row : *table) {
    AddOwnRowRule(ItemKind::Hero, row.Id(), row.UnlockType(), row.Cost());
  }
}

void UnlockDataModule::BuildPartRules() {
  const framework::DataTableManager* tables = GameTables();
  const auto* table = tables != nullptr ? tables->GetDataTable<ComponentRow>() : nullptr;
  if (table == nullptr) {
    return;
  }
  for (const ComponentRow& row : *table) {
    // Part ids are filed under ItemKind::Component, the kind that the part lookups and flags use
    // as well.
    AddOwnRowRule(ItemKind::Component, row.Id(), row.UnlockType(), row.Cost());
  }
}

const UnlockEntry* UnlockDataModule::GetUnlockEntry(ItemKind kind, std::int32_t targetId) const {
  const RuleMap* rules = RulesOf(kind);
  if (rules == nullptr) {
    return nullptr;
  }
  const auto found = rules->find(targetId);
  return found == rules->end() ? nullptr : found->second;
}

bool UnlockDataModule::IsUnlockLevelReached(ItemKind kind, std::int32_t targetId) const {
  const UnlockEntry* entry = GetUnlockEntry(kind, targetId);
  // Only the level is compared; neither the price nor the saved flag plays a role here.
  return entry == nullptr || GetCurrentLevelId() >= entry->UnlockLevel;
}

bool UnlockDataModule::IsUnlocked(ItemKind kind, std::int32_t targetId) const {
  const UnlockEntry* entry = GetUnlockEntry(kind, targetId);
  if (entry == nullptr) {
    return true;
  }
  // With nowhere to read flags from, only free items count as unlocked.
  if (m_Store == nullptr) {
    return entry->CostType == UnlockCostType::None;
  }
  // Writes the flag on a mere query, so a free item is unlocked even if its flag was never saved
  // or has been cleared since load. The method can stay const because the write goes through the
  // store pointer.
  if (entry->CostType == UnlockCostType::None) {
    SetUnlocked(kind, targetId);
  }
  switch (kind) {
    case ItemKind::Gun:
      return m_Store->GetUnlockFlagAOrFalse(targetId);
    case ItemKind::Hero:
      return m_Store->GetUnlockFlagBOrFalse(targetId);
    case ItemKind::Component:
      return m_Store->GetUnlockFlagCOrFalse(targetId);
    default:
      return false;
  }
}

// Changes the flag in the progress store only; neither price nor level is checked, so callers
// settle those first.
void UnlockDataModule::SetUnlocked(ItemKind kind, std::int32_t targetId) const {
  if (m_Store == nullptr) {
    core::GameLog::Error("UnlockDataModule: no progress store; {} {} cannot be saved unlocked", ToString(kind),
                         targetId);
    return;
  }
  switch (kind) {
    case ItemKind::Gun:
      m_Store->SetUnlockFlagA(targetId, true);
      break;
    case ItemKind::Hero:
      m_Store->SetUnlockFlagB(targetId, true);
      break;
    case ItemKind::Component:
      m_Store->SetUnlockFlagC(targetId, true);
      break;
    default:
      break;
  }
}

bool UnlockDataModule::IsGunUnlocked(std::int32_t gunId) const { return IsUnlocked(ItemKind::Gun, gunId); }
bool UnlockDataModule::IsHeroUnlocked(std::int32_t heroId) const { return IsUnlocked(ItemKind::Hero, heroId); }
bool UnlockDataModule::IsPartUnlocked(std::int32_t partId) const { return IsUnlocked(ItemKind::Component, partId); }

void UnlockDataModule::SetGunUnlocked(std::int32_t gunId) const { SetUnlocked(ItemKind::Gun, gunId); }
void UnlockDataModule::SetHeroUnlocked(std::int32_t heroId) const { SetUnlocked(ItemKind::Hero, heroId); }
void UnlockDataModule::SetPartUnlocked(std::int32_t partId) const { SetUnlocked(ItemKind::Component, partId); }

bool UnlockDataModule::TryBuyUnlock(ItemKind kind, std::int32_t targetId) const {
  const UnlockEntry* entry = GetUnlockEntry(kind, targetId);
  if (m_Store == nullptr || !IsUnlockLevelReached(kind, targetId)) {
    return false;
  }
  // Also keeps a second purchase of the same item from being charged.
  if (entry == nullptr || IsUnlocked(kind, targetId)) {
    return true;
  }
  // CostCount means coins only for CostCoin. A rule of 500 coins gives a price of 500, while one
  // of 3 advertisements gives 0.
  const std::int64_t price = entry->CostType == UnlockCostType::CostCoin ? entry->CostCount : 0;
  // Spending comes before the flag is set, so a refused payment leaves the item locked.
  if (!m_Store->TrySpendCoins(price)) {
    return false;
  }
  SetUnlocked(kind, targetId);
  return true;
}

// The fallback makes a non-null result no proof that the level unlocks something: with rules at 5
// and 10, level 7 returns the rule of 5. IsUnlockLevel tells the cases apart.
const UnlockEntry* UnlockDataModule::GetUnlockEntryAtLevel(std::int32_t levelId) const {
  const auto found = m_LevelRules.find(levelId);
  if (found != m_LevelRules.end()) {
    return found->second;
  }
  if (m_LevelRules.empty()) {
    core::GameLog::Error("UnlockDataModule: no level unlock rules; level {} unlocks nothing", levelId);
    return nullptr;
  }
  return m_LevelRules.begin()->second;
}

std::int32_t UnlockDataModule::GetPreviousUnlockLevel(std::int32_t levelId) const {
  // upper_bound finds the first unlock level above levelId, so the one before it is the greatest
  // not above it. With unlock levels 5 and 10, level 10 gives 10, level 7 gives 5 and level 3
  // gives 1.
  auto after = m_LevelRules.upper_bound(levelId);
  if (after == m_LevelRules.begin()) {
    return 1;
  }
  return std::prev(after)->first;
}

std::int32_t UnlockDataModule::GetNextUnlockLevel(std::int32_t levelId) const {
  // The bound is strict: with unlock levels 5 and 10, level 5 gives 10 and level 10 gives 0.
  const auto after = m_LevelRules.upper_bound(levelId);
  return after == m_LevelRules.end() ? 0 : after->first;
}

double UnlockDataModule::GetUnlockProgress(std::int32_t levelId) const {
  const std::int32_t next = GetNextUnlockLevel(levelId);
  // The 0 means there is no next level and must not enter the division as if it were one.
  if (next == 0) {
    return 0.0;
  }
  const std::int32_t previous = GetPreviousUnlockLevel(levelId);
  const float done = static_cast<float>(levelId - previous);
  const float span = static_cast<float>(next - previous);
  // With unlock levels 5 and 10, level 7 gives 2 / 5, about 0.4. Level 5 gives 0, since an unlock
  // level starts the next span.
  return static_cast<double>(done / span);
}

void UnlockDataModule::ValidateUnlockRules() const {
  // Only the rules still found by level are checked; rules made from an item's own row are not in
  // this map.
  for (const auto& [level, entry] : m_LevelRules) {
    ValidateUnlockTarget(*entry);
  }
}

// Only reports: the rule stays in use whatever the result. A gun or player module that cannot be
// found counts as a missing target.
void UnlockDataModule::ValidateUnlockTarget(const UnlockEntry& entry) const {
  bool exists = true;
  switch (entry.Kind) {
    case ItemKind::Component: {
      const GunDataModule* guns = FindDataModule<GunDataModule>(*this);
      exists = guns != nullptr && guns->HasPart(entry.TargetId);
      break;
    }
    case ItemKind::Gun: {
      const GunDataModule* guns = FindDataModule<GunDataModule>(*this);
      exists = guns != nullptr && guns->HasGunLoadout(entry.TargetId);
      break;
    }
    case ItemKind::Hero: {
      const PlayerDataModule* players = FindDataModule<PlayerDataModule>(*this);
      exists = players != nullptr && players->HasHero(entry.TargetId);
      break;
    }
    default:
      break;
  }
  if (!exists) {
    core::GameLog::Error("UnlockDataModule: the level {} unlock rule names {} {}, which does not exist",
                         entry.UnlockLevel, ToString(entry.Kind), entry.TargetId);
  }
}

}  // namespace sniper::data
