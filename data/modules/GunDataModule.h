#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ids/GunPartKind.h"
#include "data/gunmodel/GunConfig.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunModelServices.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/GameDataModule.h"

namespace sniper::data {

class PlayerDataModule;
class UnlockDataModule;

// Every gun and part of the game as model objects: one part model per part row, one loadout per
// gun row, and for every gun the parts that fit it per kind. Built once at load, after the
// progress store, the unlock rules and the player's gun infos exist; the maps never change
// afterwards. Also holds the part state the refit and home screens work on.
//
// The current gun is the player module's (the first gun when the saved id has no row).
// Main thread only.
class GunDataModule final : public GameDataModule {
 public:
  GunDataModule();
  ~GunDataModule() override;

  bool IsLoaded() const { return m_IsLoaded; }

  // An id without a loadout: one error line and null.
  GunLoadout* GetGunLoadout(std::int32_t gunId) const;
  bool HasGunLoadout(std::int32_t gunId) const { return m_LoadoutIndex.count(gunId) != 0; }
  // Gun-table order.
  std::vector<GunLoadout*> GetAllGunLoadouts() const;

  // An id without a model: one error line and null.
  GunPartModel* GetPartInfo(std::int32_t partId) const;
  // The same without a log line, for callers that skip absent ids on purpose.
  GunPartModel* FindPartInfo(std::int32_t partId) const;
  bool HasPart(std::int32_t partId) const { return m_PartIndex.count(partId) != 0; }
  // Part-table order.
  std::vector<GunPartModel*> GetAllPartInfos() const;

  // The stored list itself, ascending Rank; an empty list when the gun or kind has none.
  const std::vector<std::int32_t>& GetPartIdsForSlot(std::int32_t gunId, core::GunPartKind kind) const;
  // In the order each kind's first part comes in the part table.
  std::vector<core::GunPartKind> GetPartSlotsOfGun(std::int32_t gunId) const;
  std::vector<GunPartChoice*> GetAllSlotEntries() const;

  // The player module's current gun; else the first gun; -1 without guns.
  std::int32_t GetCurrentGunId() const;
  GunLoadout* GetCurrentGunLoadout() const;
  // The current gun with its equipped part of every kind (-1 where a kind has none).
  std::shared_ptr<const GunConfig> BuildCurrentGunConfig() const;

  // An id without a loadout logs (in the lookup) and leaves the selection as it was.
  void SelectGunPartState(std::int32_t gunId);
  GunTuningState* GetCurrentPartState() const { return m_CurrentPartState; }

  // Per attribute index over all loadouts: the highest maximum and the lowest minimum.
  std::vector<float> GetHighestAttributeValues() const;
  std::vector<float> GetLowestAttributeValues() const;
  // Per line of the part: the extreme value over every part that carries the line's attribute.
  std::vector<float> GetPartAttributeMaxValues(const GunPartModel& part) const;
  std::vector<float> GetPartAttributeMinValues(const GunPartModel& part) const;

  bool ComparePartRank(std::int32_t a, std::int32_t b) const;
  void RebuildParts();
  void BuildParts();
  void RebuildGunLoadouts();
  void BuildGunLoadouts();

 protected:
  void OnLoad() override;

 private:
  using KindLists = std::vector<std::pair<core::GunPartKind, std::vector<std::int32_t>>>;

  std::vector<float> AttributeExtremes(bool highest) const;
  std::vector<float> PartExtremes(const GunPartModel& part, bool highest) const;

  std::optional<GunModelServices> m_Services;
  PlayerDataModule* m_Players = nullptr;
  std::vector<std::unique_ptr<GunPartModel>> m_Parts;
  std::unordered_map<std::int32_t, std::size_t> m_PartIndex;
  std::unordered_map<std::int32_t, KindLists> m_PartLists;
  std::vector<std::unique_ptr<GunLoadout>> m_Loadouts;
  std::unordered_map<std::int32_t, std::size_t> m_LoadoutIndex;
  GunTuningState* m_CurrentPartState = nullptr;
  bool m_IsLoaded = false;
};

}  // namespace sniper::data
