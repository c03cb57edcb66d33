/*
 * Gives the do-nothing bridge its bodies: each request here only passes its name and arguments to
 * a Trace overload, which logs them when debug is on. A derived bridge that leaves one of these
 * methods alone therefore skips that request without an error.
 */
#include "ads/NativeBridgeBase.h"

#include "engine/log/Log.h"

namespace sniper::ads {

void NativeBridgeBase::ShowBanner(std::string_view placement, std::string_view sceneTag) {
  Trace("ShowBanner", placement, sceneTag);
}

void NativeBridgeBase::ShowResumeAd(std::string_view placement, std::string_view sceneTag) {
  Trace("ShowResumeAd", placement, sceneTag);
}

void NativeBridgeBase::LoadRewardedVideo(std::string_view placement) { Trace("LoadRewardedVideo", placement); }

// Neither argument is kept, so code that waits for done must not count on this bridge.
void NativeBridgeBase::Init(NativeBridgeConfig& /*config*/, InitDone /*done*/) { Trace("Init"); }

void NativeBridgeBase::HideBanner() { Trace("HideBanner"); }

void NativeBridgeBase::LoadBanner(std::string_view placement) { Trace("LoadBanner", placement); }

void NativeBridgeBase::ShowRewardedVideo(std::string_view placement, std::string_view sceneTag) {
  Trace("ShowRewardedVideo", placement, sceneTag);
}

void NativeBridgeBase::LoadInterstitial(std::string_view placement) { Trace("LoadInterstitial", placement); }

void NativeBridgeBase::DisplayInterstitial(std::string_view placement, std::string_view sceneTag) {
  Trace("DisplayInterstitial", placement, sceneTag);
}

void NativeBridgeBase::Trace(std::string_view operation) const {
  if (m_DebugEnabled) {
    engine::log::Info("ad bridge: {}", operation);
  }
}

void NativeBridgeBase::Trace(std::string_view operation, std::string_view argument) const {
  if (m_DebugEnabled) {
    engine::log::Info("ad bridge: {} {}", operation, argument);
  }
}

// With debug on, ShowBanner for placement "p1" and scene "menu" logs "ad bridge: ShowBanner p1 |
// menu".
void NativeBridgeBase::Trace(std::string_view operation, std::string_view first, std::string_view second) const {
  if (m_DebugEnabled) {
    engine::log::Info("ad bridge: {} {} | {}", operation, first, second);
  }
}

}  // namespace sniper::ads
