/*
 * Builds the part models and gun loadouts from the data tables and answers questions about them.
 * OnLoad collects the modules and the store that the models need, then builds parts first and
 * loadouts second, because loadouts refer to part models. Models live in vectors in table order,
 * with an id-to-index map beside each, and m_PartLists holds the part ids by gun and kind.
 * Pointers and references handed out last until the next rebuild. The attribute queries at the end
 * compare values across all guns or all parts.
 */
#include "data/modules/GunDataModule.h"

#include <algorithm>
#include <iterator>

#include "core/utility/GameLog.h"
#include "data/gunmodel/GunLoadoutPreview.h"
#include "data/modules/ModuleLookup.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/tables/ComponentRow.h"
#include "data/tables/GunRow.h"
#include "data/tables/GunShopRow.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {
namespace {

// GetPartIdsForSlot returns a reference, so its empty answer needs an object that outlives the
// call.
const std::vector<std::int32_t> kNoPartIds;

}  // namespace

GunDataModule::GunDataModule() = default;

GunDataModule::~GunDataModule() {
  // Loadouts and their part states refer to the part models: drop them first.
  m_CurrentPartState = nullptr;
  m_Loadouts.clear();
  m_Parts.clear();
}

void GunDataModule::OnLoad() {
  // Cleared first, so a load that stops early leaves the module marked as not loaded.
  m_IsLoaded = false;
  m_CurrentPartState = nullptr;
  m_Players = FindDataModule<PlayerDataModule>(*this);
  UnlockDataModule* unlocks = FindDataModule<UnlockDataModule>(*this);
  PlayerDataCenter* store = FindProgressStore(*this);
  // The player module must have finished loading, while the unlock module and the store just have
  // to exist. A missing table does not stop the load: the build steps log it and leave their
  // collections empty.
  if (m_Players == nullptr || !m_Players->IsLoaded() || unlocks == nullptr || store == nullptr) {
    core::GameLog::Error("GunDataModule: needs the loaded player module, the unlock module and the progress store "
                         "before it loads (player {}, unlock {}, store {}); no guns or parts are built",
                         m_Players != nullptr && m_Players->IsLoaded(), unlocks != nullptr, store != nullptr);
    return;
  }
  const framework::DataTableManager* tables = GameTables();
  // This m_Services is the class's own bundle for the models, separate from the private one in
  // GameDataModule. Until it is filled, both build steps return without doing anything.
  m_Services.emplace(GunModelServices{*this, *unlocks, *m_Players, *store,
                                      tables != nullptr ? tables->GetDataTable<GunShopRow>() : nullptr});
  RebuildParts();
  RebuildGunLoadouts();
  m_IsLoaded = true;
  // The rules are checked last, when parts and loadouts are in place.
  unlocks->ValidateUnlockRules();
}

// Loadouts go too, since they refer to the parts being replaced, and they are not built again
// here: follow this with RebuildGunLoadouts, as OnLoad does.
void GunDataModule::RebuildParts() {
  m_CurrentPartState = nullptr;
  m_Loadouts.clear();
  m_LoadoutIndex.clear();
  m_Parts.clear();
  m_PartIndex.clear();
  m_PartLists.clear();
  BuildParts();
}

void GunDataModule::BuildParts() {
  if (!m_Services) {
    return;
  }
  const framework::DataTableManager* tables = GameTables();
  const auto* table = tables != nullptr ? tables->GetDataTable<ComponentRow>() : nullptr;
  if (table == nullptr) {
    core::GameLog::Error("GunDataModule: there is no part table; guns have no parts");
    return;
  }
  for (const ComponentRow& row : *table) {
    auto model = std::make_unique<GunPartModel>(row, *m_Services);
    // A repeated id replaces the earlier model at the same index, so the other entries of
    // m_PartIndex stay correct. The model has to be stored before the lists below are sorted,
    // because the comparison looks ranks up by id.
    if (const auto found = m_PartIndex.find(row.Id()); found != m_PartIndex.end()) {
      m_Parts[found->second] = std::move(model);
    } else {
      m_PartIndex.emplace(row.Id(), m_Parts.size());
      m_Parts.push_back(std::move(model));
    }
    const auto kind = static_cast<core::GunPartKind>(row.GunPart());
    for (std::int32_t gunId : row.ApplyToGunId()) {
      KindLists& kinds = m_PartLists[gunId];
      // Kinds sit in a small list in order of first appearance in the table, which is also the
      // order GetPartSlotsOfGun reports.
      auto list = std::find_if(kinds.begin(), kinds.end(), [&](const auto& entry) { return entry.first == kind; });
      if (list == kinds.end()) {
        kinds.emplace_back(kind, std::vector<std::int32_t>{});
        // The search result is the old end, which emplace_back has invalidated, so the iterator is
        // taken again from the new last entry.
        list = std::prev(kinds.end());
      }
      std::vector<std::int32_t>& ids = list->second;
      // A repeated row must not list its part twice. The sort still runs in that case, since the
      // replacing row may carry another rank.
      if (std::find(ids.begin(), ids.end(), row.Id()) == ids.end()) {
        ids.push_back(row.Id());
      }
      // Equal ranks keep their table order.
      std::stable_sort(ids.begin(), ids.end(), [this](std::int32_t a, std::int32_t b) { return ComparePartRank(a, b); });
    }
  }
}

// Lower ranks come first: ids 11, 12, 13 with ranks 2, 1, 2 end up as 12, 11, 13. A part without a
// model compares as not smaller.
bool GunDataModule::ComparePartRank(std::int32_t a, std::int32_t b) const {
  const GunPartModel* partA = GetPartInfo(a);
  const GunPartModel* partB = GetPartInfo(b);
  if (partA == nullptr || partB == nullptr) {
    return false;
  }
  return partA->Row().Rank() < partB->Row().Rank();
}

// The selected part state lies inside a loadout, so the pointer is dropped before the loadouts are
// destroyed; a selection has to be made again afterwards.
void GunDataModule::RebuildGunLoadouts() {
  m_CurrentPartState = nullptr;
  m_Loadouts.clear();
  m_LoadoutIndex.clear();
  BuildGunLoadouts();
}

void GunDataModule::BuildGunLoadouts() {
  if (!m_Services) {
    return;
  }
  const framework::DataTableManager* tables = GameTables();
  const auto* table = tables != nullptr ? tables->GetDataTable<GunRow>() : nullptr;
  if (table == nullptr) {
    core::GameLog::Error("GunDataModule: there is no gun table; there are no loadouts");
    return;
  }
  for (const GunRow& row : *table) {
    auto loadout = std::make_unique<GunLoadoutPreview>(row.Id(), *m_Services);
    // As with parts, a repeated gun id takes over the earlier position, so table order and indexes
    // hold.
    if (const auto found = m_LoadoutIndex.find(row.Id()); found != m_LoadoutIndex.end()) {
      m_Loadouts[found->second] = std::move(loadout);
    } else {
      m_LoadoutIndex.emplace(row.Id(), m_Loadouts.size());
      m_Loadouts.push_back(std::move(loadout));
    }
  }
}

// The module keeps ownership; callers must handle null for an unknown gun.
GunLoadout* GunDataModule::GetGunLoadout(std::int32_t gunId) const {
  const auto found = m_LoadoutIndex.find(gunId);
  if (found == m_LoadoutIndex.end()) {
    core::GameLog::Error("GunDataModule: gun {} has no loadout", gunId);
    return nullptr;
  }
  return m_Loadouts[found->second].get();
}

std::vector<GunLoadout*> GunDataModule::GetAllGunLoadouts() const {
  std::vector<GunLoadout*> loadouts;
  loadouts.reserve(m_Loadouts.size());
  for (const auto& loadout : m_Loadouts) {
    loadouts.push_back(loadout.get());
  }
  return loadouts;
}

GunPartModel* GunDataModule::GetPartInfo(std::int32_t partId) const {
  GunPartModel* part = FindPartInfo(partId);
  if (part == nullptr) {
    core::GameLog::Error("GunDataModule: part {} has no part model", partId);
  }
  return part;
}

// The silent lookup, for callers to whom an unknown id is no error; GetPartInfo adds the log line.
GunPartModel* GunDataModule::FindPartInfo(std::int32_t partId) const {
  const auto found = m_PartIndex.find(partId);
  return found == m_PartIndex.end() ? nullptr : m_Parts[found->second].get();
}

std::vector<GunPartModel*> GunDataModule::GetAllPartInfos() const {
  std::vector<GunPartModel*> parts;
  parts.reserve(m_Parts.size());
  for (const auto& part : m_Parts) {
    parts.push_back(part.get());
  }
  return parts;
}

// The ids are ordered by rising rank. An unknown gun and a kind the gun lacks both give the shared
// empty list and an info line.
const std::vector<std::int32_t>& GunDataModule::GetPartIdsForSlot(std::int32_t gunId, core::GunPartKind kind) const {
  const auto gun = m_PartLists.find(gunId);
  if (gun != m_PartLists.end()) {
    for (const auto& [listKind, ids] : gun->second) {
      if (listKind == kind) {
        return ids;
      }
    }
  }
  core::GameLog::Info("GunDataModule: gun {} has no parts of kind {}", gunId, core::ToString(kind));
  return kNoPartIds;
}

std::vector<core::GunPartKind> GunDataModule::GetPartSlotsOfGun(std::int32_t gunId) const {
  std::vector<core::GunPartKind> kinds;
  const auto gun = m_PartLists.find(gunId);
  if (gun == m_PartLists.end()) {
    core::GameLog::Info("GunDataModule: gun {} has no parts", gunId);
    return kinds;
  }
  for (const auto& [kind, ids] : gun->second) {
    kinds.push_back(kind);
  }
  return kinds;
}

std::vector<GunPartChoice*> GunDataModule::GetAllSlotEntries() const {
  std::vector<GunPartChoice*> slots;
  for (const auto& loadout : m_Loadouts) {
    const std::vector<GunPartChoice*> gunSlots = loadout->GetPartState().GetSlots();
    slots.insert(slots.end(), gunSlots.begin(), gunSlots.end());
  }
  return slots;
}

// Falls back from the player's current gun to the first loadout in table order, and to -1 when
// there are no loadouts; GetCurrentGunLoadout then logs an error and returns null.
std::int32_t GunDataModule::GetCurrentGunId() const {
  if (m_Players != nullptr) {
    if (const GunInfo* current = m_Players->GetCurrentGunInfo()) {
      return current->GetGunId();
    }
  }
  return m_Loadouts.empty() ? -1 : m_Loadouts.front()->GetGunId();
}

GunLoadout* GunDataModule::GetCurrentGunLoadout() const { return GetGunLoadout(GetCurrentGunId()); }

std::shared_ptr<const GunConfig> GunDataModule::BuildCurrentGunConfig() const {
  const std::int32_t gunId = GetCurrentGunId();
  std::vector<std::int32_t> partIds;
  if (const GunLoadout* loadout = GetGunLoadout(gunId)) {
    const GunTuningState& state = loadout->GetPartState();
    // One part id is added per kind, in the order of GetPartSlotsOfGun. Without a loadout the list
    // stays empty, but a config is still made.
    for (core::GunPartKind kind : GetPartSlotsOfGun(gunId)) {
      partIds.push_back(state.GetEquippedPart(kind));
    }
  }
  return std::make_shared<const GunConfig>(gunId, partIds, *this);
}

// An unknown gun leaves the previous selection in place.
void GunDataModule::SelectGunPartState(std::int32_t gunId) {
  if (GunLoadout* loadout = GetGunLoadout(gunId)) {
    m_CurrentPartState = &loadout->GetPartState();
  }
}

std::vector<float> GunDataModule::AttributeExtremes(bool highest) const {
  std::vector<float> result;
  if (m_Loadouts.empty()) {
    return result;
  }
  // The first loadout decides how many values are returned, and position i is compared as the same
  // attribute on every gun. Highest values of {5, 2} and {3, 4, 9} with two entries give {5, 4};
  // the 9 is not looked at.
  const std::size_t count = m_Loadouts.front()->GetAttributeEntries().size();
  std::vector<std::vector<float>> values;
  values.reserve(m_Loadouts.size());
  for (const auto& loadout : m_Loadouts) {
    values.push_back(highest ? loadout->GetMaxValues() : loadout->GetMinValues());
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Starting from the first gun's value and not from 0 keeps a minimum of positive values from
    // dropping to 0. Guns with shorter lists are skipped at the positions they lack.
    float extreme = i < values.front().size() ? values.front()[i] : 0.0f;
    for (const std::vector<float>& gunValues : values) {
      if (gunValues.size() > i) {
        extreme = highest ? std::max(extreme, gunValues[i]) : std::min(extreme, gunValues[i]);
      }
    }
    result.push_back(extreme);
  }
  return result;
}

std::vector<float> GunDataModule::GetHighestAttributeValues() const { return AttributeExtremes(true); }
std::vector<float> GunDataModule::GetLowestAttributeValues() const { return AttributeExtremes(false); }

// Gives one value per attribute line of the part, in line order. Unlike the gun version it matches
// by attribute kind, and it compares with the parts of every gun and slot, not just those that
// could replace this one.
std::vector<float> GunDataModule::PartExtremes(const GunPartModel& part, bool highest) const {
  std::vector<float> result;
  for (const PartAttributeEntry* line : part.GetAttributeLines()) {
    const core::GunAttribute attribute = line->GetKind();
    // The part's own value is the start, so the result is defined even if no other part has the
    // attribute. With 3 here and 5 and 1 elsewhere, the highest is 5 and the lowest 1.
    float extreme = part.GetAttributeValue(attribute);
    for (const auto& other : m_Parts) {
      if (other->HasAttribute(attribute)) {
        const float value = other->GetAttributeValue(attribute);
        extreme = highest ? std::max(extreme, value) : std::min(extreme, value);
      }
    }
    result.push_back(extreme);
  }
  return result;
}

std::vector<float> GunDataModule::GetPartAttributeMaxValues(const GunPartModel& part) const {
  return PartExtremes(part, true);
}
std::vector<float> GunDataModule::GetPartAttributeMinValues(const GunPartModel& part) const {
  return PartExtremes(part, false);
}

}  // namespace sniper::data
