#pragma once

#include <string>
#include <vector>

#include "ads/AdKind.h"
#include "ads/NativeAdsCallbacks.h"

namespace sniper::ads {

// The placement ids of every kind and the callback sets results come back through; owned by the
// advertisement service and read by its bridge.
struct NativeBridgeConfig {
  std::vector<std::string> BannerPlacements;
  std::vector<std::string> InterstitialPlacements;
  std::vector<std::string> RewardedPlacements;
  std::vector<std::string> NativePlacements;
  NativeAdsCallbacks BannerCallbacks;
  NativeAdsCallbacks InterstitialCallbacks;
  NativeAdsCallbacks RewardedCallbacks;
  NativeAdsCallbacks NativeCallbacks;

  std::vector<std::string>& PlacementsOf(AdKind kind);
  NativeAdsCallbacks& CallbacksOf(AdKind kind);
  const NativeAdsCallbacks& CallbacksOf(AdKind kind) const;
};

}  // namespace sniper::ads
