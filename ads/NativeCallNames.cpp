/*
 * Builds the table of phone-side names once and hands out the same constant object to every
 * caller.
 */
#include "ads/NativeCallNames.h"

namespace sniper::ads {

namespace {

// The prefix already ends in a dot, so the name is appended as it is.
std::string InPackage(std::string_view name) { return std::string(NativeCallNames::PackagePrefix) + std::string(name); }

}  // namespace

const NativeCallNames& NativeCallNames::Instance() {
  // Built on the first call, even if threads race; the initialisers must follow the field order.
  static const NativeCallNames names{
      .MainClass = InPackage("QuorinMain"),
      .BannerClass = InPackage("QuorinBanner"),
      .RewardedClass = InPackage("QuorinReward"),
      .InterstitialClass = InPackage("QuorinInterstitial"),
      .AppOpenClass = InPackage("QuorinAppOpen"),
      .RegisterCallbackMethod = "RegisterCallback",
      .PushSettingsMethod = "PushSettings",
      .QueryTextMethod = "QueryChannel",
      .LogEventMethod = "LogEvent",
      .ShowMethod = "Show",
      .HideMethod = "Hide",
      .LoadMethod = "Load",
      .IsReadyMethod = "IsReady",
  };
  return names;
}

}  // namespace sniper::ads
