#pragma once

#include "core/ports/IInterstitialScheduler.h"
#include "core/ports/IResultGunDisplay.h"
#include "core/ports/IRewardAnalytics.h"
#include "core/ports/IRewardedVideoService.h"
#include "core/ports/ITrialGunOffers.h"
#include "core/ports/IUnlockBoxScreens.h"
#include "engine/native/INativeRuntime.h"

namespace sniper::screens {

// The services the reward screens reach outside their own layer (none owned). A null entry
// falls back to its headless stand-in: no video ready, no interstitial due, reports written to
// the debug log, no trial gun offered, nothing shown in the showroom, no unlock box, no phone.
struct RewardScreenServices {
  core::ports::IRewardedVideoService* ads = nullptr;
  core::ports::IInterstitialScheduler* interstitials = nullptr;
  core::ports::IRewardAnalytics* analytics = nullptr;
  core::ports::ITrialGunOffers* trialOffers = nullptr;
  core::ports::IResultGunDisplay* gunDisplay = nullptr;
  core::ports::IUnlockBoxScreens* unlockBoxes = nullptr;
  // The phone's side of the app (the test-fire screen's torch).
  engine::native::INativeRuntime* phone = nullptr;

  // Installed by the composition root; the pointers must outlive every open screen.
  static void Install(const RewardScreenServices& services);
  static void Reset() { Install({}); }
  // What is installed now (null entries where the stand-ins answer).
  static const RewardScreenServices& Installed();

  static core::ports::IRewardedVideoService& Ads();
  static core::ports::IInterstitialScheduler& Interstitials();
  static core::ports::IRewardAnalytics& Analytics();
  static core::ports::ITrialGunOffers& TrialOffers();
  static core::ports::IResultGunDisplay& GunDisplay();
  static core::ports::IUnlockBoxScreens& UnlockBoxes();
  static engine::native::INativeRuntime& Phone();
};

}  // namespace sniper::screens
