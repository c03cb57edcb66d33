#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/GunAttribute.h"
#include "core/ids/GunPartKind.h"
#include "data/gunmodel/GunModelServices.h"
#include "data/gunmodel/PartAttributeEntry.h"
#include "data/modules/ItemState.h"
#include "data/modules/UnlockCostType.h"
#include "data/tables/ComponentRow.h"

namespace sniper::data {

struct UnlockEntry;

// The runtime model of one gun part, one per part row, owned by the gun data module. Its state
// for a gun is computed on demand from the unlock rules and the progress store; only the
// new-part badge lives here, in memory.
class GunPartModel {
 public:
  GunPartModel(const ComponentRow& row, const GunModelServices& services);
  ~GunPartModel();
  GunPartModel(const GunPartModel&) = delete;
  GunPartModel& operator=(const GunPartModel&) = delete;

  std::int32_t Id() const { return m_Row.Id(); }
  const ComponentRow& Row() const { return m_Row; }
  core::GunPartKind Kind() const { return m_Kind; }
  const std::string& Name() const { return m_Row.ComponentName(); }
  // The part's rule; null only when the unlock module has none for it.
  const UnlockEntry* GetUnlockEntry() const { return m_UnlockEntry; }
  bool HasBadge() const { return m_HasBadge; }
  bool IsBadgeDismissed() const { return m_BadgeDismissed; }

  ItemState GetStateFor(std::int32_t gunId) const;
  bool IsOwnedFor(std::int32_t gunId) const { return IsOwnedState(GetStateFor(gunId)); }
  bool CanUnlockNow(std::int32_t gunId) const;

  void RefreshBadge();
  void ResetBadge();
  void DismissBadge();

  bool HasAttribute(core::GunAttribute attribute) const;
  // One error line and null for an attribute no part carries.
  const PartAttributeEntry* GetAttributeEntry(core::GunAttribute attribute) const;
  // 0 for an attribute the part does not carry, without a log line.
  float GetAttributeValue(core::GunAttribute attribute) const;
  // Recoil, ReloadTime, SniperLens, Mass, Range.
  std::vector<const PartAttributeEntry*> GetAttributeLines() const;
  std::vector<float> GetAttributeValues() const;
  UnlockCostType GetUnlockKind() const;

 private:
  void BuildAttributeLines();

  GunModelServices m_Services;
  ComponentRow m_Row;
  core::GunPartKind m_Kind;
  const UnlockEntry* m_UnlockEntry = nullptr;
  bool m_HasBadge = false;
  bool m_BadgeDismissed = false;
  // In insertion order.
  std::vector<std::pair<core::GunAttribute, std::unique_ptr<PartAttributeEntry>>> m_Entries;
};

}  // namespace sniper::data
