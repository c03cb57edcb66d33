#pragma once

#include <string>

#include "core/ports/ITrialGunOffers.h"

namespace sniper::core::ports {

// What the level result screen needs of the gun showroom for its trial offer; the screen fills
// its own gun info panel and takes the trial through ITrialGunOffers.
class IResultGunDisplay {
 public:
  virtual ~IResultGunDisplay() = default;
  // The offered trial gun in the result screen's showroom slot.
  virtual void ShowTrialGun(const TrialGunOffer& offer) = 0;
  // A trial was offered and the screen closes: pick the next offer and load its model.
  virtual void RepickOffer() = 0;
  // The screen closes: the showroom releases what no screen needs and hides; show textures go.
  virtual void ReleaseShowcase() = 0;
  virtual void UnloadShowTextures() = 0;
  // The key analytics name the gun by.
  virtual std::string OfferKey(const TrialGunOffer& offer) const = 0;
};

// The headless default: nothing is shown; calls are counted.
class ResultGunDisplayStandIn final : public IResultGunDisplay {
 public:
  void ShowTrialGun(const TrialGunOffer&) override { ++m_ShowCount; }
  void RepickOffer() override { ++m_RepickCount; }
  void ReleaseShowcase() override { ++m_ReleaseCount; }
  void UnloadShowTextures() override {}
  std::string OfferKey(const TrialGunOffer& offer) const override { return std::to_string(offer.gunId); }

  int GetShowCount() const { return m_ShowCount; }
  int GetRepickCount() const { return m_RepickCount; }
  int GetReleaseCount() const { return m_ReleaseCount; }

 private:
  int m_ShowCount = 0;
  int m_RepickCount = 0;
  int m_ReleaseCount = 0;
};

}  // namespace sniper::core::ports
