// The remote configuration: the reply body the server module takes, then every typed setting the
// game reads from it, and the pacing texts the interstitial scheduler parses.
#include <cstddef>
#include <cstdint>

#include "ads/InterstitialScheduler.h"
#include "data/server/ServerDataModule.h"
#include "data/server/ServerSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sniper;
  data::ServerDataModule module;
  if (!module.AcceptDocument(fuzz::AsText(data, size))) {
    return 0;
  }
  data::ServerSettings& settings = data::ServerSettings::GetInstance();
  settings.SetSources([&module] { return &module; }, [] { return 7; });
  (void)settings.GetInterstitialMode();
  (void)settings.GetInterstitialMinLevel();
  (void)settings.GetInterstitialMax();
  (void)settings.GetInterstitialInterval();
  (void)settings.GetAdCooldownSeconds();
  (void)settings.GetNativeAdFloatA();
  (void)settings.GetNativeAdFloatB();
  (void)settings.IsNativeAdFlagA();
  (void)settings.IsResumeAdOnA();
  (void)settings.IsLevelSkipOn();
  (void)settings.IsHitEffectOff();
  (void)settings.IsSoundDisabled();
  (void)settings.GetRatePromptLevel();
  (void)settings.GetLevelGateValue();
  (void)settings.IsRatePromptLevel();
  ads::InterstitialScheduler scheduler(ads::InterstitialScheduler::Links{});
  (void)scheduler.ParseQuota(settings.GetInterstitialQuota());
  settings.SetSources({}, {});
  return 0;
}
