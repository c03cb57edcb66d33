/*
 * Supplies the concrete entry list of a loadout; the order of the AddEntry calls is also the order
 * of the equipped, preview, maximum and minimum value lists.
 */
#include "data/gunmodel/GunLoadoutPreview.h"

#include <memory>

namespace sniper::data {

GunLoadoutPreview::GunLoadoutPreview(std::int32_t gunId, const GunModelServices& services)
    : GunLoadout(gunId, services) {
  Initialize();
}

void GunLoadoutPreview::BuildAttributeEntries() {
  GunLoadout::BuildAttributeEntries();
  AddEntry(std::make_unique<RecoilAttributeEntry>(*this));
  AddEntry(std::make_unique<ScopeAttributeEntry>(*this));
  AddEntry(std::make_unique<ReloadTimeAttributeEntry>(*this));
  AddEntry(std::make_unique<MassAttributeEntry>(*this));
  AddEntry(std::make_unique<RangeAttributeEntry>(*this));
}

}  // namespace sniper::data
