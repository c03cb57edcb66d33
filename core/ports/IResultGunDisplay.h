#pragma once

#include <string>

#include "core/ports/ITrialGunOffers.h"

namespace sniper::core::ports {

// What the level result screen needs of the gun showroom, its gun info panel and the trial guns.
class IResultGunDisplay {
 public:
  virtual ~IResultGunDisplay() = default;
  // The gun info panel shows no attributes.
  virtual void ClearGunInfo() = 0;
  // The offered trial gun in the result screen's showroom slot, and its stats in the info panel.
  virtual void ShowTrialGun(const TrialGunOffer& offer) = 0;
  // The trial gun is taken (place 2: from the result screen).
  virtual void UseTryGun(const TrialGunOffer& offer, int place) = 0;
  // A trial was offered and declined: pick the next offer and its model.
  virtual void RepickOffer() = 0;
  // The screen closes: the showroom releases what no screen needs and hides; show textures go.
  virtual void ReleaseShowcase() = 0;
  virtual void UnloadShowTextures() = 0;
  // The key analytics name the gun by.
  virtual std::string OfferKey(const TrialGunOffer& offer) const = 0;
};

// Until the showroom and the trial guns exist: nothing is shown; calls are counted.
class ResultGunDisplayStandIn final : public IResultGunDisplay {
 public:
  void ClearGunInfo() override { ++m_ClearCount; }
  void ShowTrialGun(const TrialGunOffer&) override { ++m_ShowCount; }
  void UseTryGun(const TrialGunOffer&, int) override { ++m_UseCount; }
  void RepickOffer() override { ++m_RepickCount; }
  void ReleaseShowcase() override { ++m_ReleaseCount; }
  void UnloadShowTextures() override {}
  std::string OfferKey(const TrialGunOffer& offer) const override { return std::to_string(offer.gunId); }

  int GetClearCount() const { return m_ClearCount; }
  int GetShowCount() const { return m_ShowCount; }
  int GetUseCount() const { return m_UseCount; }
  int GetRepickCount() const { return m_RepickCount; }
  int GetReleaseCount() const { return m_ReleaseCount; }

 private:
  int m_ClearCount = 0;
  int m_ShowCount = 0;
  int m_UseCount = 0;
  int m_RepickCount = 0;
  int m_ReleaseCount = 0;
};

}  // namespace sniper::core::ports
