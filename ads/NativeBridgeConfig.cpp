/*
 * Maps an advertisement kind to its own field in the config, so callers need no switch.
 */
#include "ads/NativeBridgeConfig.h"

namespace sniper::ads {

std::vector<std::string>& NativeBridgeConfig::PlacementsOf(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return BannerPlacements;
    case AdKind::Interstitial:
      return InterstitialPlacements;
    case AdKind::Native:
      return NativePlacements;
    // Rewarded leaves the switch for the return below, which also gives every path a result.
    case AdKind::Rewarded:
      break;
  }
  return RewardedPlacements;
}

NativeAdsCallbacks& NativeBridgeConfig::CallbacksOf(AdKind kind) {
  // The object is not const here, so the cast is allowed, and the switch stays in one overload.
  return const_cast<NativeAdsCallbacks&>(static_cast<const NativeBridgeConfig&>(*this).CallbacksOf(kind));
}

const NativeAdsCallbacks& NativeBridgeConfig::CallbacksOf(AdKind kind) const {
  switch (kind) {
    case AdKind::Banner:
      return BannerCallbacks;
    case AdKind::Interstitial:
      return InterstitialCallbacks;
    case AdKind::Native:
      return NativeCallbacks;
    case AdKind::Rewarded:
      break;
  }
  return RewardedCallbacks;
}

}  // namespace sniper::ads
