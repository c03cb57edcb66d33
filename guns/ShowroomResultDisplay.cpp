/*
 * Passes the result screen's requests on to the showroom component, turning offers into gun
 * configs or keys. It holds only a reference, so the showroom must outlive it.
 */
#include "guns/ShowroomResultDisplay.h"

#include <algorithm>
#include <vector>

#include "data/gunmodel/GunConfig.h"
#include "guns/GunShowcaseComponent.h"

namespace sniper::guns {

void ShowroomResultDisplay::ShowTrialGun(const core::ports::TrialGunOffer& offer) {
  m_Showcase.ShowTryGunConfig(m_Showcase.ConfigOfOffer(offer), true);
}

void ShowroomResultDisplay::RepickOffer() { m_Showcase.RepickTrialOffer(); }

void ShowroomResultDisplay::ReleaseShowcase() {
  m_Showcase.ReleaseUnusedAssets();
  m_Showcase.HideShowcase();
}

void ShowroomResultDisplay::UnloadShowTextures() { m_Showcase.UnloadGunShowTextures(); }

std::string ShowroomResultDisplay::OfferKey(const core::ports::TrialGunOffer& offer) const {
  // Sorts a copy, so the offer stays unchanged and the order of its parts does not matter: {12, 5,
  // 9} and {9, 12, 5} give the same key.
  std::vector<std::int32_t> partIds = offer.partIds;
  std::sort(partIds.begin(), partIds.end());
  return data::GunConfig::MakeKey(offer.gunId, partIds);
}

}  // namespace sniper::guns
