/*
 * Keeps one gun's equipped and previewed part for each kind and derives the kind order, the refit
 * kinds and the attribute totals from them. Construction loads slots and equipped parts from the
 * store, sorts the kinds, copies the preview and then builds the refit list; each step uses the
 * results of earlier ones. Later, equipping writes both the map and the store, while previewing
 * changes memory only. Candidate lists are reached through the slots, part rows through the gun
 * module. Slots and maps stay in load order; only the two kind lists are re-sorted.
 */
#include "data/gunmodel/GunTuningState.h"

#include <algorithm>

#include "core/utility/GameLog.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/PlayerDataCenter.h"

namespace sniper::data {

GunTuningState::GunTuningState(std::int32_t gunId, const GunModelServices& services)
    : m_Services(services), m_GunId(gunId) {
  m_PreviewParts.clear();
  m_EquippedParts.clear();
  m_Slots.clear();
  // Still in the module's order here; LoadSlots copies that order into the slots and the equipped
  // map before SortKinds rearranges this list.
  m_PartKinds = m_Services.guns.GetPartSlotsOfGun(gunId);
  m_FixedPartIds.clear();
  LoadSlots();
  SortKinds();
  // Needs the finished equipped map: the copy also gives the preview its set of kinds, and
  // SetPreviewPart refuses a kind that is not in it.
  ResetPreview();
  // Runs after SortKinds, so the refit list starts as a copy of the sorted kinds and erasing keeps
  // that order.
  BuildRefitKinds();
}

GunTuningState::~GunTuningState() = default;

void GunTuningState::LoadSlots() {
  for (core::GunPartKind kind : m_PartKinds) {
    // The slot must be in m_Slots before GetDefaultPart runs below, because that call finds the
    // candidates through GetSlot.
    m_Slots.push_back(std::make_unique<GunPartChoice>(*this, kind));
    std::int32_t equipped = m_Services.store.GetEquippedPart(m_GunId, kind);
    const GunPartModel* defaultPart = GetDefaultPart(kind);
    if (equipped >= 0 && !m_Services.guns.HasPart(equipped)) {
      core::GameLog::Error("GunTuningState: gun {} has saved part {} for {}, which has no part row; the first candidate is used",
                           m_GunId, equipped, core::ToString(kind));
      equipped = kNoPart;
    }
    // Example: saved part 12 has no row and became -1 above; with 30 as the first candidate, 30 is
    // equipped and saved. Without a usable default the id stays negative and the store is not
    // written.
    if (equipped < 0 && defaultPart != nullptr && defaultPart->Id() > 0) {
      equipped = defaultPart->Id();
      m_Services.store.SetEquippedPart(m_GunId, kind, equipped);
    }
    // Added even when there is no part, so that EquipPart can find the kind later.
    m_EquippedParts.emplace_back(kind, equipped);
  }
}

void GunTuningState::BuildRefitKinds() {
  m_FixedPartIds.clear();
  m_RefitKinds = m_PartKinds;
  for (const auto& slot : m_Slots) {
    m_FixedPartIds.insert(m_FixedPartIds.end(), slot->FixedParts().begin(), slot->FixedParts().end());
    // Fixed ids are collected from each slot, but a kind leaves the refit list only when all its
    // candidates are fixed.
    if (slot->AllFixed()) {
      std::erase(m_RefitKinds, slot->Kind());
    }
  }
}

ItemState GunTuningState::GetGunState() const {
  if (!m_Services.unlocks.CheckGunUnlocked(m_GunId)) {
    return m_Services.unlocks.IsGunUnlockLevelReached(m_GunId) ? ItemState::ActiveNotUnlock : ItemState::NoGet;
  }
  return m_Services.guns.GetCurrentGunId() == m_GunId ? ItemState::Equiped : ItemState::UnlockNotEquip;
}

// The slot stays owned by this object. Slots are added only during construction, so the pointer
// holds for this object's lifetime.
GunPartChoice* GunTuningState::GetSlot(core::GunPartKind kind) const {
  for (const auto& slot : m_Slots) {
    if (slot->Kind() == kind) {
      return slot.get();
    }
  }
  return nullptr;
}

std::vector<GunPartChoice*> GunTuningState::GetSlots() const {
  std::vector<GunPartChoice*> slots;
  slots.reserve(m_Slots.size());
  for (const auto& slot : m_Slots) {
    slots.push_back(slot.get());
  }
  return slots;
}

// Null means the gun has no such kind; a kind without candidates gives an empty list instead.
const std::vector<std::int32_t>* GunTuningState::GetCandidateParts(core::GunPartKind kind) const {
  const GunPartChoice* slot = GetSlot(kind);
  return slot != nullptr ? &slot->CandidateParts() : nullptr;
}

std::vector<std::int32_t> GunTuningState::GetAllCandidateParts() const {
  std::vector<std::int32_t> all;
  for (const auto& slot : m_Slots) {
    all.insert(all.end(), slot->CandidateParts().begin(), slot->CandidateParts().end());
  }
  return all;
}

// Returns a pointer to the stored id so that callers can overwrite it in place without changing
// the map's order.
std::int32_t* GunTuningState::Find(PartIdMap& map, core::GunPartKind kind) {
  for (auto& [key, id] : map) {
    if (key == kind) {
      return &id;
    }
  }
  return nullptr;
}

const std::int32_t* GunTuningState::Find(const PartIdMap& map, core::GunPartKind kind) {
  for (const auto& [key, id] : map) {
    if (key == kind) {
      return &id;
    }
  }
  return nullptr;
}

std::int32_t GunTuningState::GetEquippedPart(core::GunPartKind kind) const {
  const std::int32_t* id = Find(m_EquippedParts, kind);
  return id != nullptr ? *id : kNoPart;
}

std::int32_t GunTuningState::GetPreviewPart(core::GunPartKind kind) const {
  const std::int32_t* id = Find(m_PreviewParts, kind);
  return id != nullptr ? *id : kNoPart;
}

void GunTuningState::EquipPart(core::GunPartKind kind, std::int32_t partId) {
  std::int32_t* id = Find(m_EquippedParts, kind);
  // Returning here also keeps a kind this gun lacks out of the store.
  if (id == nullptr) {
    core::GameLog::Error("GunTuningState: gun {} has no part kind {} to equip", m_GunId, core::ToString(kind));
    return;
  }
  *id = partId;
  m_Services.store.SetEquippedPart(m_GunId, kind, partId);
}

void GunTuningState::SetPreviewPart(core::GunPartKind kind, std::int32_t partId) {
  std::int32_t* id = Find(m_PreviewParts, kind);
  if (id == nullptr) {
    core::GameLog::Error("GunTuningState: gun {} has no part kind {} to preview", m_GunId, core::ToString(kind));
    return;
  }
  *id = partId;
}

void GunTuningState::RefreshSlots() {
  for (const auto& slot : m_Slots) {
    slot->Refresh();
  }
  // Must follow the refresh, since CompareKinds reads the slots' counts and flags.
  SortKinds();
}

bool GunTuningState::CompareKinds(core::GunPartKind a, core::GunPartKind b) const {
  const GunPartChoice* slotA = GetSlot(a);
  const GunPartChoice* slotB = GetSlot(b);
  if (slotA == nullptr || slotB == nullptr) {
    // Kinds without a slot go last. Two of them compare equal, which keeps the ordering valid for
    // the sort.
    return slotA != nullptr && slotB == nullptr;
  }
  if (slotA->HasUnlockableNow() != slotB->HasUnlockableNow()) {
    return slotA->HasUnlockableNow();
  }
  if (slotA->OwnedCount() != slotB->OwnedCount()) {
    // With neither or both unlockable, a kind with 3 owned candidates precedes one with 1,
    // whatever their sort keys.
    return slotA->OwnedCount() > slotB->OwnedCount();
  }
  return slotA->SortKey() < slotB->SortKey();
}

void GunTuningState::SortKinds() {
  const auto less = [this](core::GunPartKind a, core::GunPartKind b) { return CompareKinds(a, b); };
  // Stable, so kinds that tie on every criterion keep their previous order across refreshes.
  std::stable_sort(m_PartKinds.begin(), m_PartKinds.end(), less);
  std::stable_sort(m_RefitKinds.begin(), m_RefitKinds.end(), less);
}

GunPartModel* GunTuningState::GetDefaultPart(core::GunPartKind kind) const {
  const std::vector<std::int32_t>* candidates = GetCandidateParts(kind);
  if (candidates == nullptr || candidates->empty()) {
    core::GameLog::Error("GunTuningState: gun {} has no candidate part of kind {}", m_GunId, core::ToString(kind));
    return nullptr;
  }
  return m_Services.guns.GetPartInfo(candidates->front());
}

GunPartModel* GunTuningState::PickPart(core::GunPartKind kind, core::GunAttribute attribute, bool highest) const {
  const std::vector<std::int32_t>* candidates = GetCandidateParts(kind);
  if (candidates == nullptr || candidates->empty()) {
    return nullptr;
  }
  GunPartModel* best = m_Services.guns.FindPartInfo(candidates->front());
  // The first candidate decides whether the kind takes part at all, so a kind whose first part
  // lacks the attribute adds nothing to the minimum and maximum sums.
  if (best == nullptr || !best->HasAttribute(attribute)) {
    return nullptr;
  }
  float bestValue = best->GetAttributeValue(attribute);
  for (std::size_t i = 1; i < candidates->size(); ++i) {
    GunPartModel* part = m_Services.guns.FindPartInfo((*candidates)[i]);
    if (part == nullptr) {
      continue;
    }
    // A later candidate without the attribute competes as 0. With values 4, none, 7 the highest is
    // the third part and the lowest is the second.
    const float value = part->HasAttribute(attribute) ? part->GetAttributeValue(attribute) : 0.0f;
    if (highest ? value > bestValue : value < bestValue) {
      best = part;
      bestValue = value;
    }
  }
  return best;
}

GunPartModel* GunTuningState::GetMinPart(core::GunPartKind kind, core::GunAttribute attribute) const {
  return PickPart(kind, attribute, false);
}

GunPartModel* GunTuningState::GetMaxPart(core::GunPartKind kind, core::GunAttribute attribute) const {
  return PickPart(kind, attribute, true);
}

float GunTuningState::SumOver(const PartIdMap& parts, core::GunAttribute attribute) const {
  float sum = 0.0f;
  for (const auto& [kind, id] : parts) {
    const GunPartModel* part = m_Services.guns.FindPartInfo(id);
    // Entries without a part row or without the attribute are skipped: 2.5, no part and 1.5 add up
    // to 4.
    if (part != nullptr && part->HasAttribute(attribute)) {
      sum += part->GetAttributeValue(attribute);
    }
  }
  return sum;
}

float GunTuningState::SumEquippedAttribute(core::GunAttribute attribute) const {
  return SumOver(m_EquippedParts, attribute);
}

float GunTuningState::SumPreviewAttribute(core::GunAttribute attribute) const {
  return SumOver(m_PreviewParts, attribute);
}

float GunTuningState::SumMinAttribute(core::GunAttribute attribute) const {
  float sum = 0.0f;
  // Picks the extreme for each kind independently, so the total is a bound over all candidates,
  // owned or not, rather than a selection the player has made.
  for (core::GunPartKind kind : m_PartKinds) {
    if (const GunPartModel* part = GetMinPart(kind, attribute)) {
      sum += part->GetAttributeValue(attribute);
    }
  }
  return sum;
}

float GunTuningState::SumMaxAttribute(core::GunAttribute attribute) const {
  float sum = 0.0f;
  for (core::GunPartKind kind : m_PartKinds) {
    if (const GunPartModel* part = GetMaxPart(kind, attribute)) {
      sum += part->GetAttributeValue(attribute);
    }
  }
  return sum;
}

// Follows the map's order, but kinds without a part row are left out, so an index here need not
// match a slot index.
std::vector<GunPartModel*> GunTuningState::GetPreviewPartModels() const {
  std::vector<GunPartModel*> parts;
  for (const auto& [kind, id] : m_PreviewParts) {
    if (GunPartModel* part = m_Services.guns.FindPartInfo(id)) {
      parts.push_back(part);
    }
  }
  return parts;
}

std::vector<GunPartModel*> GunTuningState::GetEquippedPartModels() const {
  std::vector<GunPartModel*> parts;
  for (const auto& [kind, id] : m_EquippedParts) {
    if (GunPartModel* part = m_Services.guns.FindPartInfo(id)) {
      parts.push_back(part);
    }
  }
  return parts;
}

}  // namespace sniper::data
