#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/daily/DailyDataModule.h"
#include "data/gunmodel/GunConfig.h"
#include "data/tables/TrialGunRow.h"

namespace sniper::data {

class GunDataModule;
class UnlockDataModule;

// Trial guns: ready-made builds of the trial gun table that the player may take for a level after
// a rewarded video. Keeps one build as the standing offer, decides by a paced random draw whether
// it is shown now, holds the build in use (saved as its key text) and counts shows and uses per
// place (1 the trial offer screen before a level, 2 the level result screen).
//
// Builds are compared by identity: one config object per table row, and the offer, the build in
// use and the last build taken point at those objects. A build read back from the save is a new
// object, so it excludes no row from the next pick. Main thread only.
class TryGunData final : public DailyDataModule {
 public:
  using ConfigPtr = std::shared_ptr<const GunConfig>;
  using OfferModelRefresh = std::function<void(const ConfigPtr& config)>;

  static constexpr int kMenuPlace = 1;
  static constexpr int kResultPlace = 2;
  // At most kPacingQuota offers per kPacingPeriod draws.
  static constexpr int kPacingPeriod = 3;
  static constexpr int kPacingQuota = 1;

  // The showroom loads the offer's model; empty: nothing is loaded ahead.
  void SetOfferModelRefresh(OfferModelRefresh refresh) { m_OfferModelRefresh = std::move(refresh); }
  bool HasOfferModelRefresh() const { return static_cast<bool>(m_OfferModelRefresh); }

  // Stores the key text of the build in use (empty when none) and the four counters.
  void SaveState(PlayerDataCenter& store) const;
  void SaveCounters(PlayerDataCenter& store) const;
  // When preloading ends: the builds from the table, and a first offer unless one stands.
  void Reload();

  // The offer when one may be shown now, else null; every call is a new pacing draw.
  ConfigPtr GetOfferedConfig();
  bool CanOfferNow();
  // One more offer made in the current pacing period.
  void CountOffer() { ++m_PeriodOfferCount; }
  // The build's parts go into its gun's preview; the equipped and saved parts stay.
  void ApplyTryGunParts(const GunConfig& config) const;
  void CountShow(int place);
  // The build is in use from now on, and the next level start adds the extra bullets.
  void UseTryGun(const ConfigPtr& config, int place);
  void CountUse(int place);
  void ClearCurrentUse() { m_CurrentTrial.reset(); }
  void RepickIfOffered();
  void RepickOffer();
  void RefreshOfferModel();

  const ConfigPtr& GetCurrentTrial() const { return m_CurrentTrial; }
  const ConfigPtr& GetOfferedTrial() const { return m_OfferedTrial; }
  const ConfigPtr& GetLastUsedTrial() const { return m_LastUsedTrial; }
  // The build of a table row; null when the row yields none.
  ConfigPtr GetConfig(std::int32_t rowId) const;
  // The build with this gun and these parts (in any order): the offer, else the build in use, else
  // a table build; null when none matches.
  ConfigPtr FindConfig(std::int32_t gunId, std::vector<std::int32_t> partIds) const;
  std::size_t GetConfigCount() const { return m_Configs.size(); }

  int GetMenuShowCount() const { return m_MenuShowCount; }
  int GetResultShowCount() const { return m_ResultShowCount; }
  int GetMenuUseCount() const { return m_MenuUseCount; }
  int GetResultUseCount() const { return m_ResultUseCount; }
  int GetPeriodOfferCount() const { return m_PeriodOfferCount; }
  int GetTotalWeight() const { return m_TotalWeight; }

  // The pieces of the rules, public for their tests.
  void RebuildConfigs();
  // The row's part ids, ascending; empty when the row yields no build (logged).
  std::vector<std::int32_t> BuildPartList(const TrialGunRow& row) const;
  bool IsEligible(std::int32_t rowId) const;
  bool AllPartsUnlocked(const GunConfig& config) const;
  ConfigPtr PickWeighted();
  bool PacingDraw();
  // True with probability left / slots; always when fewer slots than offers are left.
  bool RandomQuota(int left, int slots) const;

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  void LoadCurrentUse(const PlayerDataCenter& store);
  void LoadCounters(const PlayerDataCenter& store);
  int WindowPosition() const;
  GunDataModule* Guns() const;
  UnlockDataModule* Unlocks() const;

  int m_MenuShowCount = 0;
  int m_ResultShowCount = 0;
  int m_MenuUseCount = 0;
  int m_ResultUseCount = 0;
  ConfigPtr m_CurrentTrial;
  // Copies in table order, so a reloaded table never leaves them dangling.
  std::vector<TrialGunRow> m_Rows;
  std::map<std::int32_t, ConfigPtr> m_Configs;
  int m_PeriodOfferCount = 0;
  int m_TotalWeight = 0;
  ConfigPtr m_OfferedTrial;
  ConfigPtr m_LastUsedTrial;
  OfferModelRefresh m_OfferModelRefresh;
};

}  // namespace sniper::data
