#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/GunAttribute.h"
#include "data/gunmodel/AttributeEntry.h"
#include "data/gunmodel/GunModelServices.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/tables/GunRow.h"
#include "data/tables/GunShopRow.h"

namespace sniper::data {

class GunInfo;

// One gun as the menus and the battle see it: its info, its part set, its shop row and one
// attribute entry per shown attribute with the range its parts can reach. One per gun, owned by
// the gun data module. The ranges depend only on the rows and candidate lists, so they are
// computed once, at construction.
class GunLoadout {
 public:
  virtual ~GunLoadout();
  GunLoadout(const GunLoadout&) = delete;
  GunLoadout& operator=(const GunLoadout&) = delete;

  // Null (no log) for an attribute the loadout does not show.
  const AttributeEntry* GetAttributeEntry(core::GunAttribute attribute) const;
  std::vector<const AttributeEntry*> GetAttributeEntries() const;
  // Base + preview bonus; 0 for an attribute the loadout does not show.
  float GetAttribute(core::GunAttribute attribute) const;
  // Per entry, in entry order.
  std::vector<float> GetEquippedValues() const;
  std::vector<float> GetPreviewValues() const;
  std::vector<float> GetMaxValues() const;
  std::vector<float> GetMinValues() const;

  // An empty row when the player module has no info for the gun.
  const GunRow& GetGunRow() const;
  std::int32_t GetGunId() const { return m_GunId; }
  const std::string& GetGunName() const { return GetGunRow().GunName(); }

  const GunInfo* GetGunInfo() const { return m_GunInfo; }
  GunTuningState& GetPartState() const { return *m_PartState; }
  // Null when the gun shop table has no row for the gun.
  const GunShopRow* GetShopRow() const { return m_ShopRow ? &*m_ShopRow : nullptr; }

 protected:
  // Reads the shop row and gun info and builds the part state (which may save default parts).
  // The most derived constructor then calls Initialize.
  GunLoadout(std::int32_t gunId, const GunModelServices& services);
  void Initialize();

  virtual void BuildAttributeEntries() { m_Entries.clear(); }
  void ComputeAttributeRanges();
  void AddEntry(std::unique_ptr<AttributeEntry> entry);

 private:
  using ValueMap = std::vector<std::pair<core::GunAttribute, float>>;
  static std::vector<float> Values(const ValueMap& map);

  GunModelServices m_Services;
  std::int32_t m_GunId;
  const GunInfo* m_GunInfo = nullptr;
  std::unique_ptr<GunTuningState> m_PartState;
  std::optional<GunShopRow> m_ShopRow;
  std::vector<std::pair<core::GunAttribute, std::unique_ptr<AttributeEntry>>> m_Entries;
  ValueMap m_MaxValues;
  ValueMap m_MinValues;
};

}  // namespace sniper::data
