/*
 * Answers what one part adds to a gun and how it stands for that gun. Ownership comes from the
 * unlock module and the equipped part from the progress store, so GetStateFor and CanUnlockNow ask
 * both anew at each call. The badge is a stored flag instead and stays as it was until a badge
 * method runs. Attribute lookups walk a short list built once at construction.
 */
#include "data/gunmodel/GunPartModel.h"

#include "core/utility/GameLog.h"
#include "data/modules/UnlockDataModule.h"
#include "data/modules/UnlockEntry.h"
#include "data/progress/PlayerDataCenter.h"

namespace sniper::data {

GunPartModel::GunPartModel(const ComponentRow& row, const GunModelServices& services)
    : m_Services(services), m_Row(row), m_Kind(static_cast<core::GunPartKind>(row.GunPart())) {
  // Must be set before RefreshBadge: with a null entry the unlock kind is None, and the coin check
  // would be skipped.
  m_UnlockEntry = m_Services.unlocks.GetPartUnlockEntry(Id());
  m_BadgeDismissed = false;
  RefreshBadge();
  BuildAttributeLines();
}

GunPartModel::~GunPartModel() = default;

void GunPartModel::BuildAttributeLines() {
  m_Entries.clear();
  auto add = [this](std::unique_ptr<PartAttributeEntry> entry) {
    const core::GunAttribute kind = entry->GetKind();
    m_Entries.emplace_back(kind, std::move(entry));
  };
  add(std::make_unique<PartRecoilEntry>(*this));
  add(std::make_unique<PartReloadTimeEntry>(*this));
  add(std::make_unique<PartScopeEntry>(*this));
  add(std::make_unique<PartMassEntry>(*this));
  add(std::make_unique<PartRangeEntry>(*this));
}

ItemState GunPartModel::GetStateFor(std::int32_t gunId) const {
  if (!m_Services.unlocks.IsPartUnlocked(Id())) {
    return m_Services.unlocks.IsPartUnlockLevelReached(Id()) ? ItemState::ActiveNotUnlock : ItemState::NoGet;
  }
  // Unlocking is asked per part, equipping per gun: one unlocked part can be Equiped on one gun
  // and UnlockNotEquip on another.
  return m_Services.store.GetEquippedPart(gunId, m_Kind) == Id() ? ItemState::Equiped : ItemState::UnlockNotEquip;
}

bool GunPartModel::CanUnlockNow(std::int32_t gunId) const {
  if (IsOwnedFor(gunId)) {
    return false;
  }
  if (!m_Services.unlocks.IsPartUnlockLevelReached(Id())) {
    return false;
  }
  // Costs other than coins, None included, are not checked here; a reached level is enough.
  if (GetUnlockKind() != UnlockCostType::CostCoin) {
    return true;
  }
  // CostCoin can only have come from the entry, so the pointer is not null here. A cost of 500
  // passes at 500 coins and fails at 499.
  return m_Services.store.GetCoinsOrZero() >= static_cast<double>(m_UnlockEntry->CostCount);
}

void GunPartModel::RefreshBadge() {
  if (m_BadgeDismissed) {
    m_HasBadge = false;
    return;
  }
  const std::vector<std::int32_t>& guns = m_Row.ApplyToGunId();
  // The first gun of the list decides for the part; with no guns there is no badge.
  m_HasBadge = !guns.empty() && CanUnlockNow(guns.front());
}

void GunPartModel::ResetBadge() {
  m_BadgeDismissed = false;
  RefreshBadge();
}

void GunPartModel::DismissBadge() {
  // Dismissing while no badge shows does nothing, so a later unlock chance can still raise it.
  if (m_HasBadge) {
    m_HasBadge = false;
    m_BadgeDismissed = true;
  }
}

bool GunPartModel::HasAttribute(core::GunAttribute attribute) const {
  for (const auto& [kind, entry] : m_Entries) {
    if (kind == attribute) {
      return true;
    }
  }
  return false;
}

const PartAttributeEntry* GunPartModel::GetAttributeEntry(core::GunAttribute attribute) const {
  for (const auto& [kind, entry] : m_Entries) {
    if (kind == attribute) {
      return entry.get();
    }
  }
  core::GameLog::Error("GunPartModel: part {} has no attribute {}", Id(), core::ToString(attribute));
  return nullptr;
}

float GunPartModel::GetAttributeValue(core::GunAttribute attribute) const {
  for (const auto& [kind, entry] : m_Entries) {
    if (kind == attribute) {
      return entry->GetValue();
    }
  }
  return 0.0f;
}

std::vector<const PartAttributeEntry*> GunPartModel::GetAttributeLines() const {
  std::vector<const PartAttributeEntry*> lines;
  lines.reserve(m_Entries.size());
  for (const auto& [kind, entry] : m_Entries) {
    lines.push_back(entry.get());
  }
  return lines;
}

std::vector<float> GunPartModel::GetAttributeValues() const {
  std::vector<float> values;
  values.reserve(m_Entries.size());
  for (const auto& [kind, entry] : m_Entries) {
    values.push_back(entry->GetValue());
  }
  return values;
}

UnlockCostType GunPartModel::GetUnlockKind() const {
  return m_UnlockEntry != nullptr ? m_UnlockEntry->CostType : UnlockCostType::None;
}

}  // namespace sniper::data
