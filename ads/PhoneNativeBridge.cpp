/*
 * Turns the game's advertisement requests into calls on the phone runtime, and the phone's reports
 * into config callbacks, banner screens and the shared flag that skips a resume advertisement.
 * Init keeps the config and binds the proxy before the phone gets it; the SDK-ready report then
 * runs Configure, which fills the placement lists that IsAdReady and the failure handlers search.
 * Reports may come from other threads, so the lists sit behind one mutex and work on screens or
 * progress passes through OnMainThread. Config callbacks run directly in the handler that received
 * the report.
 */
#include "ads/PhoneNativeBridge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/NativeBridgeConfig.h"
#include "ads/NativeCallNames.h"
#include "engine/log/Log.h"
#include "engine/native/INativeRuntime.h"
#include "engine/time/WallClock.h"
#include "framework/dispatcher/MainThreadDispatcher.h"

namespace sniper::ads {

namespace {

const NativeCallNames& Names() { return NativeCallNames::Instance(); }

bool IsKind(std::string_view kind, std::string_view expected) { return kind == expected; }

}  // namespace

// The proxy exists from construction, not from Init, because SetDebug uses it without a null check
// and may be called first.
PhoneNativeBridge::PhoneNativeBridge(Links links)
    : m_Links(std::move(links)), m_CallbackProxy(std::make_shared<PhoneAdsProxy>()) {}

// Actions already queued for the main thread find the bridge gone and do nothing.
PhoneNativeBridge::~PhoneNativeBridge() { *m_Alive = false; }

void PhoneNativeBridge::Init(NativeBridgeConfig& config, InitDone done) {
  // The config is kept by address, so it must outlive the bridge's use of it. Later reports read
  // the placements and callbacks it holds at that moment, not those it held during Init.
  m_Config = &config;
  // Every action is bound before RegisterCallbackProxy, since the phone can report as soon as it
  // holds the proxy and a report that finds no action would be lost.
  PhoneAdsProxy& proxy = *m_CallbackProxy;
  proxy.m_OnAdsCloseAction = [this](std::string_view kind, std::string_view placement, bool rewarded) {
    OnAdClosed(kind, placement, rewarded);
  };
  proxy.m_OnLoadedAction = [this](std::string_view kind, std::string_view placement) {
    OnAdLoadFinished(kind, placement);
  };
  proxy.m_OnErrorAction = [this](std::string_view kind, std::string_view error) { OnAdFailed(kind, error); };
  proxy.m_OnDisplayAction = [this](std::string_view kind) { OnAdDisplayed(kind); };
  proxy.m_OnClickAction = [this](std::string_view kind) { OnAdClicked(kind); };
  proxy.m_OnInitSDKAction = [this] { Configure(); };
  RegisterCallbackProxy();
  // Success at once: the SDK reports its own readiness later, through the proxy.
  if (done) {
    done(true, kInitMessage);
  }
}

void PhoneNativeBridge::RegisterCallbackProxy() {
  // Without a runtime nothing is registered, so no SDK-ready report arrives from the phone to
  // start the preloading.
  if (m_Links.runtime != nullptr) {
    m_Links.runtime->Call(Names().MainClass, Names().RegisterCallbackMethod,
                          {std::shared_ptr<engine::native::INativeProxy>(m_CallbackProxy)});
  }
}

// The view is turned into an owned string for the argument list. Without a runtime the request is
// dropped with no error to the caller.
void PhoneNativeBridge::Call(const std::string& className, const std::string& method, std::string_view argument) {
  if (m_Links.runtime != nullptr) {
    m_Links.runtime->Call(className, method, {std::string(argument)});
  }
}

void PhoneNativeBridge::LoadRewardedVideo(std::string_view placement) {
  Call(Names().RewardedClass, Names().LoadMethod, placement);
}

void PhoneNativeBridge::LoadInterstitial(std::string_view placement) {
  Call(Names().InterstitialClass, Names().LoadMethod, placement);
}

void PhoneNativeBridge::LoadBanner(std::string_view placement) {
  Trace("LoadBanner", placement);
  Call(Names().BannerClass, Names().LoadMethod, placement);
}

// The scene tag stays on our side: the phone's show takes the placement only.
void PhoneNativeBridge::ShowRewardedVideo(std::string_view placement, std::string_view sceneTag) {
  Trace("ShowRewardedVideo", placement, sceneTag);
  Call(Names().RewardedClass, Names().ShowMethod, placement);
}

void PhoneNativeBridge::DisplayInterstitial(std::string_view placement, std::string_view sceneTag) {
  Trace("DisplayInterstitial", placement, sceneTag);
  Call(Names().InterstitialClass, Names().ShowMethod, placement);
}

void PhoneNativeBridge::ShowBanner(std::string_view placement, std::string_view sceneTag) {
  Trace("ShowBanner", placement, sceneTag);
  Call(Names().BannerClass, Names().ShowMethod, placement);
  // On the first show this does nothing, because m_BannerShown is still false; the display report
  // sets the flag and opens the backdrop. Later shows open it right here.
  OpenBannerBackdrop();
}

void PhoneNativeBridge::HideBanner() {
  Trace("HideBanner");
  if (m_Links.runtime != nullptr) {
    m_Links.runtime->Call(Names().BannerClass, Names().HideMethod);
  }
  // Runs even without a runtime. m_BannerShown keeps its value, so the next ShowBanner opens the
  // backdrop without waiting for a new display report.
  CloseBannerBackdrop();
}

void PhoneNativeBridge::SetDebug(bool enabled) {
  NativeBridgeBase::SetDebug(enabled);
  m_CallbackProxy->m_IsDebug = enabled;
}

// Switch A allows resume advertisements at all, and switch B cancels a pending skip. Example: a
// rewarded advertisement was displayed, so the skip flag is true. With A on and B off this resume
// shows nothing and clears the flag, and the next resume shows one. With B on the flag is cleared
// first, so this resume already shows one.
void PhoneNativeBridge::ShowResumeAd(std::string_view placement, std::string_view sceneTag) {
  if (m_Links.resumeAdOnA && m_Links.resumeAdOnA()) {
    if (m_Links.resumeAdOnB && m_Links.resumeAdOnB()) {
      NativeCallNames::SkipNextResumeAd = false;
    }
    if (!NativeCallNames::SkipNextResumeAd) {
      Trace("ShowResumeAd", placement, sceneTag);
      if (m_Links.runtime != nullptr) {
        m_Links.runtime->Call(Names().AppOpenClass, Names().ShowMethod,
                              {std::string(placement), std::string(sceneTag)});
      }
    }
  }
  // Cleared on every path, also when A is off, so one skip never outlasts the next resume.
  NativeCallNames::SkipNextResumeAd = false;
}

// Takes the lock itself, so a caller must not already hold m_ListMutex: std::mutex is not
// recursive.
bool PhoneNativeBridge::IsListed(const std::vector<std::string>& list, std::string_view placement) const {
  std::lock_guard lock(m_ListMutex);
  return std::find(list.begin(), list.end(), placement) != list.end();
}

// The phone keeps one loaded advertisement per class, so readiness names no placement; a
// placement that is not ready is loaded, so a later query can succeed.
bool PhoneNativeBridge::IsAdReady(std::string_view placement) {
  // The lists are tried in the order rewarded, interstitial, banner, and the first match decides.
  // An id listed as both rewarded and interstitial is judged as rewarded only.
  if (IsListed(m_RewardedPlacements, placement)) {
    if (m_Links.runtime != nullptr && m_Links.runtime->CallBool(Names().RewardedClass, Names().IsReadyMethod)) {
      return true;
    }
    LoadRewardedVideo(placement);
    return false;
  }
  if (IsListed(m_InterstitialPlacements, placement)) {
    if (m_Links.runtime != nullptr &&
        m_Links.runtime->CallBool(Names().InterstitialClass, Names().IsReadyMethod)) {
      return true;
    }
    LoadInterstitial(placement);
    return false;
  }
  // A banner counts as ready once it is registered: the phone is not asked and no load is started.
  // A placement in none of the lists gives false.
  return IsListed(m_BannerPlacements, placement);
}

// A rewarded advertisement covers the game, and the return from it counts as a resume; the flag
// keeps a second advertisement from following it. The helper handles the remaining kinds and
// ignores this one.
void PhoneNativeBridge::OnAdDisplayed(std::string_view kind) {
  if (IsKind(kind, PhoneAdsProxy::KindReward)) {
    NativeCallNames::SkipNextResumeAd = true;
  }
  OnAdDisplayedOther(kind);
}

void PhoneNativeBridge::OnAdDisplayedOther(std::string_view kind) {
  if (IsKind(kind, PhoneAdsProxy::KindInterstitial)) {
    NativeCallNames::SkipNextResumeAd = true;
  } else if (IsKind(kind, PhoneAdsProxy::KindBanner)) {
    // Set before the post, because OpenBannerBackdrop tests this flag when it runs and would
    // otherwise open nothing.
    m_BannerShown = true;
    OnMainThread([this] { OpenBannerBackdrop(); });
  }
}

void PhoneNativeBridge::OnAdClicked(std::string_view kind) {
  if (IsKind(kind, PhoneAdsProxy::KindReward)) {
    NativeCallNames::SkipNextResumeAd = true;
  }
  OnAdClickedOther(kind);
}

void PhoneNativeBridge::OnAdClickedOther(std::string_view kind) {
  // A banner click sets the skip although a banner display does not: the click can take the player
  // out of the game, while the display leaves them in it.
  if (IsKind(kind, PhoneAdsProxy::KindInterstitial) || IsKind(kind, PhoneAdsProxy::KindBanner)) {
    NativeCallNames::SkipNextResumeAd = true;
  }
}

void PhoneNativeBridge::OnAdLoadFinished(std::string_view kind, std::string_view /*placement*/) { OnBannerEvent(kind); }

void PhoneNativeBridge::OnBannerEvent(std::string_view kind) {
  // Other kinds need no action when loaded; IsAdReady asks the phone about them on demand.
  if (IsKind(kind, PhoneAdsProxy::KindBanner)) {
    // The level gate reads the player's progress and the show reports to analytics: main thread.
    OnMainThread([this] { ShowBannerIfAllowed(); });
  }
}

void PhoneNativeBridge::ShowBannerIfAllowed() {
  if (m_Links.reachedBannerLevel && m_Links.reachedBannerLevel() && m_Links.showBanner) {
    const std::string placement = m_Links.bannerPlacement ? m_Links.bannerPlacement() : std::string();
    // Goes out through the link and not to this class's own ShowBanner, so the owner decides how
    // the show proceeds. Without a placement link the text is empty.
    m_Links.showBanner(placement, kBannerSceneTag);
  }
}

void PhoneNativeBridge::OnAdClosed(std::string_view kind, std::string_view placement, bool rewarded) {
  if (m_Config == nullptr) {
    return;
  }
  if (IsKind(kind, PhoneAdsProxy::KindReward)) {
    if (m_Config->RewardedCallbacks.OnRewardClosed) {
      m_Config->RewardedCallbacks.OnRewardClosed(placement, rewarded);
    }
  } else if (IsKind(kind, PhoneAdsProxy::KindInterstitial)) {
    if (m_Config->InterstitialCallbacks.OnClosed) {
      m_Config->InterstitialCallbacks.OnClosed(placement);
    }
  }
  if (IsKind(kind, PhoneAdsProxy::KindBanner)) {
    if (m_Config->BannerCallbacks.OnClosed) {
      m_Config->BannerCallbacks.OnClosed(placement);
    }
    // Posted whether or not a banner callback is set, so the backdrop does not depend on a
    // listener.
    OnMainThread([this] { CloseBannerBackdrop(); });
  }
}

// Returns a copy, so the caller can run a callback with it after the lock is released. A reference
// could dangle when Append makes the list reallocate.
std::optional<std::string> PhoneNativeBridge::FirstPlacement(const std::vector<std::string>& list) const {
  std::lock_guard lock(m_ListMutex);
  if (list.empty()) {
    return std::nullopt;
  }
  return list.front();
}

// The error report names no placement: the failure goes against the first placement of the kind.
void PhoneNativeBridge::OnAdFailed(std::string_view kind, std::string_view error) {
  if (m_Config == nullptr) {
    return;
  }
  if (IsKind(kind, PhoneAdsProxy::KindReward)) {
    // Example: with placements r1 and r2, a failed load of r2 is reported as r1. A placement
    // without a callback is dropped silently; only an empty list logs the warning.
    if (const auto placement = FirstPlacement(m_RewardedPlacements); placement && m_Config->RewardedCallbacks.OnFailed) {
      m_Config->RewardedCallbacks.OnFailed(*placement, error);
    } else if (!placement) {
      engine::log::Warn("phone bridge: a rewarded failure with no rewarded placement to report it against: {}", error);
    }
  }
  OnAdFailedOther(kind, error);
}

// Reads m_Config unchecked and relies on OnAdFailed having tested it. The rewarded kind ends in
// the last branch, as the caller has already dealt with it.
void PhoneNativeBridge::OnAdFailedOther(std::string_view kind, std::string_view error) {
  const std::vector<std::string>* list = nullptr;
  NativeAdsCallbacks* callbacks = nullptr;
  if (IsKind(kind, PhoneAdsProxy::KindInterstitial)) {
    list = &m_InterstitialPlacements;
    callbacks = &m_Config->InterstitialCallbacks;
  } else if (IsKind(kind, PhoneAdsProxy::KindBanner)) {
    list = &m_BannerPlacements;
    callbacks = &m_Config->BannerCallbacks;
  } else {
    return;
  }
  const auto placement = FirstPlacement(*list);
  if (!placement) {
    engine::log::Warn("phone bridge: a {} failure with no placement of that kind to report it against: {}", kind,
                      error);
    return;
  }
  if (callbacks->OnFailed) {
    callbacks->OnFailed(*placement, error);
  }
}

void PhoneNativeBridge::Configure() {
  // This check covers the three preload helpers, which use m_Config without testing it. They load
  // on the reporting thread; only the daily app-open step is posted.
  if (m_Config != nullptr) {
    PreloadRewarded();
    PreloadInterstitials();
    PreloadBanners();
  }
  // The stamp lives in the player's progress, which the main thread owns.
  OnMainThread([this] { ShowDailyAppOpen(); });
}

namespace {

// Appends the configured ids (a second SDK-ready report appends them again) and returns the
// whole list to load, in list order.
std::vector<std::string> Append(std::mutex& mutex, std::vector<std::string>& list,
                                const std::vector<std::string>& configured) {
  std::lock_guard lock(mutex);
  list.insert(list.end(), configured.begin(), configured.end());
  // The copy is made before the lock is released, so the caller can start its loads without
  // holding the mutex.
  return list;
}

}  // namespace

void PhoneNativeBridge::PreloadRewarded() {
  if (m_Config->RewardedPlacements.empty()) {
    return;
  }
  for (const std::string& id : Append(m_ListMutex, m_RewardedPlacements, m_Config->RewardedPlacements)) {
    LoadRewardedVideo(id);
  }
}

void PhoneNativeBridge::PreloadInterstitials() {
  if (m_Config->InterstitialPlacements.empty()) {
    return;
  }
  for (const std::string& id : Append(m_ListMutex, m_InterstitialPlacements, m_Config->InterstitialPlacements)) {
    LoadInterstitial(id);
  }
}

void PhoneNativeBridge::PreloadBanners() {
  if (m_Config->BannerPlacements.empty()) {
    return;
  }
  for (const std::string& id : Append(m_ListMutex, m_BannerPlacements, m_Config->BannerPlacements)) {
    LoadBanner(id);
  }
}

// The stamp is written only when none is stored, so it keeps the day of the first start: that
// day shows no app-open advertisement, every later day shows one at each SDK-ready report.
void PhoneNativeBridge::ShowDailyAppOpen() {
  // A stamp of 1.0 or less means none is stored, and a missing link reads the same. Without a
  // clock 0.0 is written, which still counts as none, so a later run tries again.
  double stamp = m_Links.bridgeTime ? m_Links.bridgeTime() : 1.0;
  if (stamp <= 1.0) {
    stamp = m_Links.clock != nullptr ? m_Links.clock->LocalEpochSecondsPrecise() : 0.0;
    if (m_Links.setBridgeTime) {
      m_Links.setBridgeTime(stamp);
    }
  }
  if (m_Links.clock == nullptr) {
    return;
  }
  const engine::DateTime day = engine::WallClock::FromEpochSeconds(static_cast<std::int64_t>(std::floor(stamp)));
  const engine::DateTime today = m_Links.clock->LocalNow();
  // Compares calendar days, not elapsed hours. Example: a first start at 23:50 and an SDK-ready
  // report at 00:10 are twenty minutes apart but on different days, so the advertisement is shown.
  if (day.year == today.year && day.month == today.month && day.day == today.day) {
    return;
  }
  if (m_Links.runtime != nullptr) {
    m_Links.runtime->Call(Names().AppOpenClass, Names().ShowMethod, {std::string(kDailyAppOpenText)});
  }
}

// A kept id is replaced only by a new one.
void PhoneNativeBridge::OpenBannerBackdrop() {
  // Until a banner has been reported as displayed, a backdrop would stand on the screen with
  // nothing in front of it.
  if (!m_BannerShown || !m_Links.openBackdrop) {
    return;
  }
  if (const std::optional<int> serialId = m_Links.openBackdrop()) {
    m_BannerBackdropSerialId = serialId;
  }
}

// When the screen is already gone the id stays.
void PhoneNativeBridge::CloseBannerBackdrop() {
  if (!m_BannerBackdropSerialId || !m_Links.isScreenOpen || !m_Links.isScreenOpen(*m_BannerBackdropSerialId)) {
    return;
  }
  if (m_Links.closeScreen) {
    m_Links.closeScreen(*m_BannerBackdropSerialId);
  }
  // Forgetting the id makes a second close harmless: HideBanner followed by the phone's closed
  // report closes the screen once.
  m_BannerBackdropSerialId.reset();
}

void PhoneNativeBridge::OnMainThread(std::function<void()> action) {
  if (m_Links.dispatcher == nullptr) {
    action();
    return;
  }
  // Actions capture the bridge by raw pointer, so the flag is tested before they run. The weak
  // pointer fails to lock once the bridge's members are gone, and the destructor sets the flag to
  // false before that. This relies on the bridge being destroyed on the thread that runs the
  // queue.
  m_Links.dispatcher->Post([alive = std::weak_ptr<bool>(m_Alive), action = std::move(action)] {
    if (const auto flag = alive.lock(); flag && *flag) {
      action();
    }
  });
}

// Returned by value under the lock, so a caller can walk the list while a report appends to it.
std::vector<std::string> PhoneNativeBridge::RewardedPlacements() const {
  std::lock_guard lock(m_ListMutex);
  return m_RewardedPlacements;
}

std::vector<std::string> PhoneNativeBridge::InterstitialPlacements() const {
  std::lock_guard lock(m_ListMutex);
  return m_InterstitialPlacements;
}

std::vector<std::string> PhoneNativeBridge::BannerPlacements() const {
  std::lock_guard lock(m_ListMutex);
  return m_BannerPlacements;
}

}  // namespace sniper::ads
