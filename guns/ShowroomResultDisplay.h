#pragma once

#include <string>

#include "core/ports/IResultGunDisplay.h"

namespace sniper::guns {

class GunShowcaseComponent;

// The level result screen's view of the showroom: the offered trial gun in the result slot, the
// next offer's model, and the release of what no screen needs when the screen closes.
class ShowroomResultDisplay final : public core::ports::IResultGunDisplay {
 public:
  explicit ShowroomResultDisplay(GunShowcaseComponent& showcase) : m_Showcase(showcase) {}

  void ShowTrialGun(const core::ports::TrialGunOffer& offer) override;
  void RepickOffer() override;
  void ReleaseShowcase() override;
  void UnloadShowTextures() override;
  std::string OfferKey(const core::ports::TrialGunOffer& offer) const override;

 private:
  GunShowcaseComponent& m_Showcase;
};

}  // namespace sniper::guns
