#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

// A copy of the caller's table, so Install may be given a temporary, as Reset does; only the
// services it points to have to live on.
RewardScreenServices s_Installed;

struct StandIns {
  core::ports::NoRewardedVideoStandIn ads;
  core::ports::NoInterstitialStandIn interstitials;
  core::ports::DebugLogAnalytics analytics;
  core::ports::TrialGunOffersStandIn trialOffers;
  core::ports::ResultGunDisplayStandIn gunDisplay;
  core::ports::NoUnlockBoxStandIn unlockBoxes;
  engine::native::NullNativeRuntime phone;
};

// Built at the first call that meets a null entry, then shared by the later ones.
StandIns& Defaults() {
  static StandIns s_StandIns;
  return s_StandIns;
}

}  // namespace

void RewardScreenServices::Install(const RewardScreenServices& services) { s_Installed = services; }
const RewardScreenServices& RewardScreenServices::Installed() { return s_Installed; }

core::ports::IRewardedVideoService& RewardScreenServices::Ads() {
  return s_Installed.ads != nullptr ? *s_Installed.ads : Defaults().ads;
}
core::ports::IInterstitialScheduler& RewardScreenServices::Interstitials() {
  return s_Installed.interstitials != nullptr ? *s_Installed.interstitials : Defaults().interstitials;
}
core::ports::IRewardAnalytics& RewardScreenServices::Analytics() {
  return s_Installed.analytics != nullptr ? *s_Installed.analytics : Defaults().analytics;
}
core::ports::ITrialGunOffers& RewardScreenServices::TrialOffers() {
  return s_Installed.trialOffers != nullptr ? *s_Installed.trialOffers : Defaults().trialOffers;
}
core::ports::IResultGunDisplay& RewardScreenServices::GunDisplay() {
  return s_Installed.gunDisplay != nullptr ? *s_Installed.gunDisplay : Defaults().gunDisplay;
}
core::ports::IUnlockBoxScreens& RewardScreenServices::UnlockBoxes() {
  return s_Installed.unlockBoxes != nullptr ? *s_Installed.unlockBoxes : Defaults().unlockBoxes;
}

engine::native::INativeRuntime& RewardScreenServices::Phone() {
  return s_Installed.phone != nullptr ? *s_Installed.phone : Defaults().phone;
}

}  // namespace sniper::screens
