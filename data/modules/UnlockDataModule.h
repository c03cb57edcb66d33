#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/modules/GameDataModule.h"
#include "data/modules/UnlockEntry.h"

namespace sniper::data {

class PlayerDataCenter;

// The unlock rule of every hero, gun and part, and the saved unlocked flags behind them. A rule
// comes from the level unlock table when that names the item, else from the item's own row.
// Free items are saved unlocked when the rules are built. Fires no events. Main thread only.
class UnlockDataModule final : public GameDataModule {
 public:
  using CurrentLevelQuery = std::function<std::int32_t()>;

  UnlockDataModule();
  ~UnlockDataModule() override;

  // The player's current level id: the query when one is set, else the level module's, else the
  // store's saved level with its skip rule (1 when nothing is saved, or without a store).
  void SetCurrentLevelQuery(CurrentLevelQuery query) { m_CurrentLevelQuery = std::move(query); }
  std::int32_t GetCurrentLevelId() const;

  const UnlockEntry* GetUnlockEntry(ItemKind kind, std::int32_t targetId) const;
  const UnlockEntry* GetGunUnlockEntry(std::int32_t gunId) const { return GetUnlockEntry(ItemKind::Gun, gunId); }
  const UnlockEntry* GetHeroUnlockEntry(std::int32_t heroId) const { return GetUnlockEntry(ItemKind::Hero, heroId); }
  const UnlockEntry* GetPartUnlockEntry(std::int32_t partId) const {
    return GetUnlockEntry(ItemKind::Component, partId);
  }

  // True without a rule, or once the current level id reaches the rule's level.
  bool IsUnlockLevelReached(ItemKind kind, std::int32_t targetId) const;
  bool IsGunUnlockLevelReached(std::int32_t gunId) const { return IsUnlockLevelReached(ItemKind::Gun, gunId); }
  bool IsHeroUnlockLevelReached(std::int32_t heroId) const { return IsUnlockLevelReached(ItemKind::Hero, heroId); }
  bool IsPartUnlockLevelReached(std::int32_t partId) const {
    return IsUnlockLevelReached(ItemKind::Component, partId);
  }

  // True without a rule; a free rule saves the flag first; otherwise the saved flag.
  bool IsUnlocked(ItemKind kind, std::int32_t targetId) const;
  bool IsGunUnlocked(std::int32_t gunId) const;
  bool IsHeroUnlocked(std::int32_t heroId) const;
  bool IsPartUnlocked(std::int32_t partId) const;
  bool CheckGunUnlocked(std::int32_t gunId) const { return IsGunUnlocked(gunId); }
  bool CheckHeroUnlocked(std::int32_t heroId) const { return IsHeroUnlocked(heroId); }

  // Save the flag as true; without a store one error line.
  void SetGunUnlocked(std::int32_t gunId) const;
  void SetHeroUnlocked(std::int32_t heroId) const;
  void SetPartUnlocked(std::int32_t partId) const;

  // Pays an item's coin price and saves it unlocked as one step, so a paid item is never left
  // locked and a locked one never paid for: false, spending and writing nothing, without a store,
  // below the rule's level, or with too few coins. An item already unlocked (or without a rule,
  // which counts as unlocked) is true and costs nothing. A rule that is not a coin price costs
  // nothing here: its video is the caller's to check.
  bool TryBuyUnlock(ItemKind kind, std::int32_t targetId) const;

  bool IsUnlockLevel(std::int32_t levelId) const { return m_LevelRules.count(levelId) != 0; }
  // The rule of the level; otherwise the rule of the lowest unlock level; null (one error line)
  // when there are no level rules.
  const UnlockEntry* GetUnlockEntryAtLevel(std::int32_t levelId) const;
  // The greatest unlock level <= levelId, 1 when there is none.
  std::int32_t GetPreviousUnlockLevel(std::int32_t levelId) const;
  // The smallest unlock level > levelId, 0 when there is none.
  std::int32_t GetNextUnlockLevel(std::int32_t levelId) const;
  bool HasNextUnlockLevel(std::int32_t levelId) const { return GetNextUnlockLevel(levelId) > 0; }
  // (level - previous) / (next - previous) in single precision; 0 without a next unlock level.
  double GetUnlockProgress(std::int32_t levelId) const;

  // Checks each level rule's target, in ascending level order; the gun module calls it at the
  // end of its load, once parts and loadouts exist.
  void ValidateUnlockRules() const;
  // One error line when the hero, gun or part of the rule does not exist.
  void ValidateUnlockTarget(const UnlockEntry& entry) const;

  void BuildLevelRules();
  void BuildGunRules();
  void BuildHeroRules();
  void BuildPartRules();

  int LevelRuleCount() const { return static_cast<int>(m_LevelRules.size()); }

 protected:
  void OnLoad() override;

 private:
  using RuleMap = std::map<std::int32_t, const UnlockEntry*>;

  const UnlockEntry& AddEntry(UnlockEntry entry);
  // Makes the own-row rule when the kind has none for the id, then saves a free item unlocked.
  void AddOwnRowRule(ItemKind kind, std::int32_t targetId, std::int32_t costTypeNumber, std::int32_t costCount);
  RuleMap* RulesOf(ItemKind kind);
  const RuleMap* RulesOf(ItemKind kind) const;
  void SetUnlocked(ItemKind kind, std::int32_t targetId) const;

  // Owns every rule made; the maps point into it, so a replaced rule stays valid for its holders.
  std::vector<std::unique_ptr<UnlockEntry>> m_Entries;
  std::map<ItemKind, RuleMap> m_RulesByKind;
  std::map<std::int32_t, const UnlockEntry*> m_LevelRules;
  PlayerDataCenter* m_Store = nullptr;
  CurrentLevelQuery m_CurrentLevelQuery;
};

}  // namespace sniper::data
