/*
 * Passes the trial-gun calls on to the TryGunData module, which is looked up anew for each call
 * and may be absent. Offers leave as plain gun and part ids through ToOffer; those that come back
 * go through ConfigOf, which turns them into a build again before the module gets them.
 */
#include "app/TrialGunOffers.h"

#include "core/utility/GameLog.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"

namespace sniper::app {

// CountShow and UseTryGun hand the place number on untranslated, so both sides must number the
// places alike; a mismatch stops the build.
static_assert(data::TryGunData::kMenuPlace == core::ports::ITrialGunOffers::kMenuPlace &&
              data::TryGunData::kResultPlace == core::ports::ITrialGunOffers::kResultPlace);

data::TryGunData* TrialGunOffers::Trials() const { return m_Modules.TryGetData<data::TryGunData>(); }

// Only the ids survive here, not the build's identity, which is why ConfigOf has to search for it.
core::ports::TrialGunOffer TrialGunOffers::ToOffer(const data::GunConfig& config) {
  return core::ports::TrialGunOffer{config.GunId, config.PartIds};
}

// Null when the module is absent or the gun has no loadout. A result that is not null therefore
// proves that Trials() found the module, and ApplyTryGunParts and UseTryGun rely on this when they
// use it unchecked.
data::TryGunData::ConfigPtr TrialGunOffers::ConfigOf(const core::ports::TrialGunOffer& offer) const {
  const data::TryGunData* trials = Trials();
  if (trials == nullptr) {
    return nullptr;
  }
  if (data::TryGunData::ConfigPtr config = trials->FindConfig(offer.gunId, offer.partIds)) {
    return config;
  }
  const auto* guns = m_Modules.TryGetData<data::GunDataModule>();
  if (guns == nullptr || !guns->HasGunLoadout(offer.gunId)) {
    core::GameLog::Error("TrialGunOffers: gun {} of a trial offer has no loadout", offer.gunId);
    return nullptr;
  }
  core::GameLog::Error("TrialGunOffers: gun {} with {} parts is no trial build; it is used as given", offer.gunId,
                       offer.partIds.size());
  std::vector<std::int32_t> partIds = offer.partIds;
  // Each call makes a new object, so two calls with the same unknown offer give builds that differ
  // by identity.
  return std::make_shared<const data::GunConfig>(offer.gunId, partIds, *guns);
}

void TrialGunOffers::ClearCurrentUse() {
  if (data::TryGunData* trials = Trials()) {
    trials->ClearCurrentUse();
  }
}

// A missing module and a module with nothing to offer look the same to the caller: no value.
std::optional<core::ports::TrialGunOffer> TrialGunOffers::GetOfferedConfig() const {
  data::TryGunData* trials = Trials();
  const data::TryGunData::ConfigPtr offer = trials != nullptr ? trials->GetOfferedConfig() : nullptr;
  return offer != nullptr ? std::optional(ToOffer(*offer)) : std::nullopt;
}

void TrialGunOffers::ApplyTryGunParts(const core::ports::TrialGunOffer& offer) {
  if (const data::TryGunData::ConfigPtr config = ConfigOf(offer)) {
    Trials()->ApplyTryGunParts(*config);
  }
}

void TrialGunOffers::CountOffer() {
  if (data::TryGunData* trials = Trials()) {
    trials->CountOffer();
  }
}

std::optional<core::ports::TrialGunOffer> TrialGunOffers::GetCurrentUse() const {
  const data::TryGunData* trials = Trials();
  const data::TryGunData::ConfigPtr inUse = trials != nullptr ? trials->GetCurrentTrial() : nullptr;
  return inUse != nullptr ? std::optional(ToOffer(*inUse)) : std::nullopt;
}

void TrialGunOffers::RepickIfOffered() {
  if (data::TryGunData* trials = Trials()) {
    trials->RepickIfOffered();
  }
}

void TrialGunOffers::RefreshOfferModel() {
  if (data::TryGunData* trials = Trials()) {
    trials->RefreshOfferModel();
  }
}

void TrialGunOffers::CountShow(int place) {
  if (data::TryGunData* trials = Trials()) {
    trials->CountShow(place);
  }
}

// The shared pointer itself is passed, not the build it points to, so the module receives the very
// object ConfigOf found.
void TrialGunOffers::UseTryGun(const core::ports::TrialGunOffer& offer, int place) {
  if (const data::TryGunData::ConfigPtr config = ConfigOf(offer)) {
    Trials()->UseTryGun(config, place);
  }
}

}  // namespace sniper::app
