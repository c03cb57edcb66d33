#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace sniper::core::ports {

// A trial gun the menu may offer before a level: the gun and the part ids mounted on it.
struct TrialGunOffer {
  std::int32_t gunId = 0;
  std::vector<std::int32_t> partIds;
  bool operator==(const TrialGunOffer&) const = default;
};

// What the menu, the showroom and the screens need of the trial-gun data. Places: 1 the trial
// offer screen before a level, 2 the level result screen.
class ITrialGunOffers {
 public:
  static constexpr int kMenuPlace = 1;
  static constexpr int kResultPlace = 2;

  virtual ~ITrialGunOffers() = default;
  // The trial gun of the last level is no longer in use.
  virtual void ClearCurrentUse() = 0;
  // The offer when one may be shown now, else none.
  virtual std::optional<TrialGunOffer> GetOfferedConfig() const = 0;
  // Puts the offer's parts into its gun's preview (the equipped parts stay).
  virtual void ApplyTryGunParts(const TrialGunOffer& offer) = 0;
  // One more offer shown in the current pacing period.
  virtual void CountOffer() = 0;
  // The trial gun the player is using in this level, else none.
  virtual std::optional<TrialGunOffer> GetCurrentUse() const = 0;
  // An unlock may make the offer pointless: a new one is picked when an offer stands.
  virtual void RepickIfOffered() = 0;
  // The showroom asks for the standing offer's model, so it shows without waiting.
  virtual void RefreshOfferModel() = 0;
  // An offer screen showed the offer at a place.
  virtual void CountShow(int place) = 0;
  // The player took the offer at a place: it is in use from the next level start on, with the
  // extra bullets.
  virtual void UseTryGun(const TrialGunOffer& offer, int place) = 0;
};

// The headless default: no offer unless one is set; a counted offer is used up (one offer per
// pacing period), so the next start press starts the level. Calls are counted.
class TrialGunOffersStandIn final : public ITrialGunOffers {
 public:
  void ClearCurrentUse() override {
    ++m_ClearCount;
    m_CurrentUse.reset();
  }
  std::optional<TrialGunOffer> GetOfferedConfig() const override { return m_Offer; }
  void ApplyTryGunParts(const TrialGunOffer& offer) override { m_Applied.push_back(offer); }
  void CountOffer() override {
    ++m_OfferCount;
    m_Offer.reset();
  }
  std::optional<TrialGunOffer> GetCurrentUse() const override { return m_CurrentUse; }
  void RepickIfOffered() override { ++m_RepickCount; }
  void RefreshOfferModel() override { ++m_RefreshCount; }
  void CountShow(int place) override { m_Shows.push_back(place); }
  void UseTryGun(const TrialGunOffer& offer, int place) override {
    m_CurrentUse = offer;
    m_Uses.push_back(place);
  }

  void SetOffer(std::optional<TrialGunOffer> offer) { m_Offer = std::move(offer); }
  void SetCurrentUse(std::optional<TrialGunOffer> inUse) { m_CurrentUse = std::move(inUse); }
  int GetRepickCount() const { return m_RepickCount; }
  int GetRefreshCount() const { return m_RefreshCount; }
  int GetClearCount() const { return m_ClearCount; }
  int GetOfferCount() const { return m_OfferCount; }
  const std::vector<TrialGunOffer>& GetApplied() const { return m_Applied; }
  const std::vector<int>& GetShows() const { return m_Shows; }
  const std::vector<int>& GetUses() const { return m_Uses; }

 private:
  std::optional<TrialGunOffer> m_Offer;
  std::optional<TrialGunOffer> m_CurrentUse;
  std::vector<TrialGunOffer> m_Applied;
  std::vector<int> m_Shows;
  std::vector<int> m_Uses;
  int m_RepickCount = 0;
  int m_RefreshCount = 0;
  int m_ClearCount = 0;
  int m_OfferCount = 0;
};

}  // namespace sniper::core::ports
