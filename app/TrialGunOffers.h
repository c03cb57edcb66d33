#pragma once

#include <optional>

#include "core/ports/ITrialGunOffers.h"
#include "data/modules/TryGunData.h"

namespace sniper::data {
class DataComponent;
}

namespace sniper::app {

// The trial-gun data module as the menu, the showroom and the screens see it. An offer travels as
// its gun and part ids; this finds the module's own build again, so the rules that compare
// builds by identity hold. Without the module: no offer, nothing in use.
class TrialGunOffers final : public core::ports::ITrialGunOffers {
 public:
  explicit TrialGunOffers(const data::DataComponent& modules) : m_Modules(modules) {}

  void ClearCurrentUse() override;
  std::optional<core::ports::TrialGunOffer> GetOfferedConfig() const override;
  void ApplyTryGunParts(const core::ports::TrialGunOffer& offer) override;
  void CountOffer() override;
  std::optional<core::ports::TrialGunOffer> GetCurrentUse() const override;
  void RepickIfOffered() override;
  void RefreshOfferModel() override;
  void CountShow(int place) override;
  void UseTryGun(const core::ports::TrialGunOffer& offer, int place) override;

  static core::ports::TrialGunOffer ToOffer(const data::GunConfig& config);
  // The module's build of the offer; a new build (one error line) when it has none.
  data::TryGunData::ConfigPtr ConfigOf(const core::ports::TrialGunOffer& offer) const;
  data::TryGunData* Trials() const;

 private:
  const data::DataComponent& m_Modules;
};

}  // namespace sniper::app
