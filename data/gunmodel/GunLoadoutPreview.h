#pragma once

#include <cstdint>

#include "data/gunmodel/GunLoadout.h"

namespace sniper::data {

// The loadout of every gun: five entries, Recoil, SniperLens, ReloadTime, Mass, Range.
class GunLoadoutPreview final : public GunLoadout {
 public:
  GunLoadoutPreview(std::int32_t gunId, const GunModelServices& services);

 protected:
  void BuildAttributeEntries() override;
};

}  // namespace sniper::data
