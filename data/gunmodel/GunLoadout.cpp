/*
 * Combines a gun's rows, its part state and its attribute entries into the values the menus
 * compare. The base constructor gathers the data, and Initialize then builds the entries and, from
 * them, the ranges. Equipped, preview, maximum and minimum lists follow the entry order, so one
 * index means the same attribute in all four.
 */
#include "data/gunmodel/GunLoadout.h"

#include <algorithm>
#include <limits>

#include "data/modules/GunInfo.h"
#include "data/modules/PlayerDataModule.h"
#include "framework/datatable/DataTable.h"

namespace sniper::data {

GunLoadout::GunLoadout(std::int32_t gunId, const GunModelServices& services) : m_Services(services), m_GunId(gunId) {
  m_Entries.clear();
  m_MaxValues.clear();
  m_MinValues.clear();
  if (m_Services.gunShops != nullptr) {
    if (const GunShopRow* row = m_Services.gunShops->GetDataRow(gunId)) {
      m_ShopRow = *row;
    }
  }
  m_GunInfo = m_Services.players.GetGunInfo(gunId);
  m_PartState = std::make_unique<GunTuningState>(gunId, m_Services);
}

GunLoadout::~GunLoadout() = default;

// Left to the derived constructor, because a virtual call from the base constructor would run the
// base BuildAttributeEntries, which only clears the list.
void GunLoadout::Initialize() {
  BuildAttributeEntries();
  ComputeAttributeRanges();
}

void GunLoadout::AddEntry(std::unique_ptr<AttributeEntry> entry) {
  const core::GunAttribute kind = entry->GetKind();
  for (auto& [key, existing] : m_Entries) {
    if (key == kind) {
      // A second entry of the same kind replaces the first but keeps its position, so kinds stay
      // unique.
      existing = std::move(entry);
      return;
    }
  }
  m_Entries.emplace_back(kind, std::move(entry));
}

void GunLoadout::ComputeAttributeRanges() {
  m_MaxValues.clear();
  m_MinValues.clear();
  const bool hasParts = !m_PartState->PartKinds().empty();
  for (const auto& [kind, entry] : m_Entries) {
    const float base = entry->GetBaseValue();
    if (hasParts) {
      // The maximum is floored at 0 while the minimum is not: base 2 with part sums of -3 and -5
      // gives 0 and -3.
      m_MaxValues.emplace_back(kind, std::max(0.0f, base + m_PartState->SumMaxAttribute(kind)));
      m_MinValues.emplace_back(kind, base + m_PartState->SumMinAttribute(kind));
    } else {
      // With no part kinds the range is the inverted pair 0 and infinity, not the base value.
      m_MaxValues.emplace_back(kind, 0.0f);
      m_MinValues.emplace_back(kind, std::numeric_limits<float>::infinity());
    }
  }
}

const AttributeEntry* GunLoadout::GetAttributeEntry(core::GunAttribute attribute) const {
  for (const auto& [kind, entry] : m_Entries) {
    if (kind == attribute) {
      return entry.get();
    }
  }
  return nullptr;
}

std::vector<const AttributeEntry*> GunLoadout::GetAttributeEntries() const {
  std::vector<const AttributeEntry*> entries;
  entries.reserve(m_Entries.size());
  for (const auto& [kind, entry] : m_Entries) {
    entries.push_back(entry.get());
  }
  return entries;
}

float GunLoadout::GetAttribute(core::GunAttribute attribute) const {
  const AttributeEntry* entry = GetAttributeEntry(attribute);
  return entry != nullptr ? entry->GetValue() : 0.0f;
}

std::vector<float> GunLoadout::GetEquippedValues() const {
  std::vector<float> values;
  for (const auto& [kind, entry] : m_Entries) {
    // Sums the equipped parts directly, since the entry's own GetValue would count the preview
    // parts.
    values.push_back(entry->GetBaseValue() + m_PartState->SumEquippedAttribute(kind));
  }
  return values;
}

std::vector<float> GunLoadout::GetPreviewValues() const {
  std::vector<float> values;
  for (const auto& [kind, entry] : m_Entries) {
    values.push_back(entry->GetBaseValue() + m_PartState->SumPreviewAttribute(kind));
  }
  return values;
}

std::vector<float> GunLoadout::Values(const ValueMap& map) {
  std::vector<float> values;
  values.reserve(map.size());
  for (const auto& [kind, value] : map) {
    values.push_back(value);
  }
  return values;
}

std::vector<float> GunLoadout::GetMaxValues() const { return Values(m_MaxValues); }
std::vector<float> GunLoadout::GetMinValues() const { return Values(m_MinValues); }

const GunRow& GunLoadout::GetGunRow() const {
  // Gives the returned reference something lasting to point to when there is no gun info; loadouts
  // share this one row.
  static const GunRow kEmptyRow;
  return m_GunInfo != nullptr ? m_GunInfo->GetGunRow() : kEmptyRow;
}

}  // namespace sniper::data
