/*
 * Routes advertisement requests to the bridge and brings results back through the listener that
 * holds the placement. Registration fills the config and the id-to-listener map, then InitPlatform
 * builds a bridge on that same config; until then loads and banners are silently skipped. A
 * rewarded or interstitial show first stores the caller's callback in the listener and only then
 * calls the bridge, so a result that arrives during the call finds it. With advertisements
 * disabled those shows answer true at once and do not reach the bridge.
 */
#include "ads/NativeAdsService.h"

#include <utility>

#include "ads/AnalyticsEventReporter.h"
#include "ads/DesktopNativeBridge.h"
#include "core/timer/GameTimerComponent.h"
#include "data/progress/DailyStatsRecorder.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "framework/dispatcher/MainThreadDispatcher.h"

namespace sniper::ads {

NativeAdsService::NativeAdsService(Links links) : m_Links(std::move(links)) {}

// The bridge may still hold the config's callbacks; it goes first.
NativeAdsService::~NativeAdsService() { m_Bridge.reset(); }

// Keeps an existing config, so calling it again, as InitPlatform does, loses no registered
// placements.
void NativeAdsService::EnsureAdConfig() {
  if (m_Config == nullptr) {
    m_Config = std::make_unique<NativeBridgeConfig>();
  }
}

void NativeAdsService::RegisterPlacements(AdKind kind, const std::vector<std::string>& placements) {
  if (m_Config == nullptr) {
    engine::log::Error("ads: {} placements registered before the ad config exists", ToString(kind));
    return;
  }
  m_Config->PlacementsOf(kind) = placements;
  // The config entry is overwritten, not merged: a second call for the same kind leaves only the
  // later list and callbacks here, while the id map keeps the earlier ids too.
  m_Config->CallbacksOf(kind) = CreateListener(kind, placements).GetCallbacks();
}

AdListener& NativeAdsService::CreateListener(AdKind kind, const std::vector<std::string>& placements) {
  // The listener lives on the heap, so the pointers in the id map stay valid when the vector
  // grows.
  AdListener& listener = *m_OwnedListeners.emplace_back(std::make_unique<AdListener>(kind, *this));
  for (const std::string& id : placements) {
    // For example, an id listed under Banner and later under Rewarded still resolves to the Banner
    // listener.
    if (m_Listeners.contains(id)) {
      engine::log::Error("ads: placement registered twice, kept with its first kind: {}", id);
      continue;
    }
    m_Listeners.emplace(id, &listener);
  }
  return listener;
}

void NativeAdsService::InitPlatform(int platformKind, NativeBridgeBase::InitDone done) {
  // Another platform kind changes nothing, and done is not called.
  if (platformKind != kPlatformKind) {
    return;
  }
  EnsureAdConfig();
  m_Bridge = m_Links.makeBridge ? m_Links.makeBridge() : std::make_unique<DesktopNativeBridge>();
  // A factory may return null; done is then dropped uncalled and later requests find no bridge.
  if (m_Bridge != nullptr) {
    m_Bridge->Init(*m_Config, std::move(done));
  }
}

void NativeAdsService::Load(AdKind kind, std::string_view placement) {
  if (m_AdsDisabled || m_Bridge == nullptr) {
    return;
  }
  switch (kind) {
    case AdKind::Banner:
      m_Bridge->LoadBanner(placement);
      break;
    case AdKind::Interstitial:
      m_Bridge->LoadInterstitial(placement);
      break;
    case AdKind::Native:
      m_Bridge->PrepareNativeAd(placement);
      break;
    case AdKind::Rewarded:
      m_Bridge->LoadRewardedVideo(placement);
      break;
  }
}

void NativeAdsService::ShowBanner(std::string_view placement, std::string_view sceneTag) {
  if (m_AdsDisabled || m_Bridge == nullptr) {
    return;
  }
  // Recorded only when a bridge exists, so the state describes the last request passed on, not
  // whether a banner appeared.
  m_BannerShown = true;
  m_BannerPlacement = std::string(placement);
  m_Bridge->ShowBanner(placement, sceneTag);
  if (m_Links.reporter != nullptr) {
    m_Links.reporter->DisplayBanner();
  }
}

void NativeAdsService::HideBanner() {
  // Cleared even when disabled or without a bridge, so IsBannerShown cannot stay true after a
  // hide; the placement text is kept.
  m_BannerShown = false;
  if (!m_AdsDisabled && m_Bridge != nullptr) {
    m_Bridge->HideBanner();
  }
}

void NativeAdsService::ShowResumeAd(std::string_view placement, std::string_view sceneTag) {
  if (m_AdsDisabled || m_Bridge == nullptr || placement.empty()) {
    return;
  }
  m_Bridge->ShowResumeAd(placement, sceneTag);
}

bool NativeAdsService::IsRewardedVideoReady(std::string_view placement, std::string_view sceneTag) const {
  // Ready here matches ShowRewardedVideo, which answers true without a video when advertisements
  // are disabled.
  if (m_AdsDisabled) {
    return true;
  }
  // An empty isInitialised counts as not initialised. This check precedes the lookup, so an early
  // question is answered false without an error line.
  if (!m_Links.isInitialised || !m_Links.isInitialised() || m_Bridge == nullptr) {
    return false;
  }
  if (FindListener(placement) != nullptr) {
    return m_Bridge->IsAdReady(placement);
  }
  engine::log::Error("ads: readiness asked of an unregistered placement: {} | {}", placement, sceneTag);
  return false;
}

void NativeAdsService::ShowRewardedVideo(std::string_view placement, std::string_view sceneTag,
                                         WatchedAction onClosed) {
  // The callback runs inside this call, so the caller must be ready for the answer before it asks.
  if (m_AdsDisabled) {
    if (onClosed) {
      onClosed(true);
    }
    return;
  }
  AdListener* listener = SetPlacementCallback(placement, [onClosed = std::move(onClosed)](bool rewarded) {
    if (onClosed) {
      onClosed(rewarded);
    }
  });
  if (m_Bridge != nullptr) {
    m_Bridge->ShowRewardedVideo(placement, sceneTag);
  } else if (listener != nullptr) {
    // Nothing to show on: answer as a failed show would rather than leave the caller waiting.
    listener->OnFailed(placement, "no bridge");
  }
  if (m_Links.reporter != nullptr) {
    m_Links.reporter->VedioClick(sceneTag);
  }
}

void NativeAdsService::PresentInterstitial(std::string_view placement, std::string_view sceneTag,
                                           std::function<void(bool)> onClosed) {
  if (m_AdsDisabled) {
    if (onClosed) {
      onClosed(true);
    }
    return;
  }
  AdListener* listener = SetPlacementCallback(placement, [onClosed = std::move(onClosed)](bool shown) {
    if (onClosed) {
      onClosed(shown);
    }
  });
  if (m_Bridge != nullptr) {
    m_Bridge->DisplayInterstitial(placement, sceneTag);
  } else if (listener != nullptr) {
    listener->OnFailed(placement, "no bridge");
  }
}

// Returns null when no listener has the id; callers must check before answering through it.
AdListener* NativeAdsService::SetPlacementCallback(std::string_view placement, std::function<void(bool)> callback) {
  AdListener* listener = FindListener(placement);
  if (listener != nullptr) {
    listener->SetResultCallback(std::move(callback));
    listener->MarkShowRequested();
  }
  return listener;
}

void NativeAdsService::ReportAdOffer(std::string_view placement, std::string_view sceneTag) {
  if (!m_AdsDisabled && m_Bridge != nullptr) {
    m_Bridge->ReportAdOffer(placement, sceneTag);
  }
}

void NativeAdsService::ReportAdOfferClosed() {
  if (!m_AdsDisabled && m_Bridge != nullptr) {
    m_Bridge->ReportAdOfferClosed();
  }
}

bool NativeAdsService::IsWithinAdCooldown() {
  if (m_Links.stats == nullptr) {
    return false;
  }
  data::DailyStatsRecorder& stats = *m_Links.stats;
  if (stats.LastAdTime == 0.0) {
    stats.MarkAdTime();
    return false;
  }
  const double now = m_Links.clock != nullptr ? static_cast<double>(m_Links.clock->UnixSeconds()) : stats.LastAdTime;
  const int cooldown = m_Links.adCooldownSeconds ? m_Links.adCooldownSeconds() : 0;
  // The limit is inclusive: with LastAdTime 1000 and a cool-down of 30, a clock at 1030 answers
  // true and at 1031 false.
  return now - stats.LastAdTime <= static_cast<double>(cooldown);
}

AdListener* NativeAdsService::FindListener(std::string_view placement) const {
  const auto it = m_Listeners.find(placement);
  return it == m_Listeners.end() ? nullptr : it->second;
}

void NativeAdsService::PostToMainThread(std::function<void()> action) {
  // Without a dispatcher the action is dropped rather than run on the calling thread, which may
  // not be the main one.
  if (m_Links.dispatcher != nullptr) {
    m_Links.dispatcher->Post(std::move(action));
  }
}

std::shared_ptr<core::GameTimer> NativeAdsService::StartRetryTimer(float delaySeconds, std::function<void()> onDone) {
  // Null means that no timer was started; onDone is then never called.
  if (m_Links.timers == nullptr) {
    return nullptr;
  }
  return m_Links.timers->AddTimer(delaySeconds, std::move(onDone));
}

}  // namespace sniper::ads
