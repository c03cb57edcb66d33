/*
 * Decides whether an interstitial follows a finished level. TryShowAfterLevel checks level and
 * cap, TryShow checks the interval and rolls the quota, and PresentIfReady asks the ads service
 * after a short delay. The caller's continuation travels along: a refusal at any step runs it, and
 * otherwise the advertisement's result callback does.
 */
#include "ads/InterstitialScheduler.h"

#include <charconv>
#include <utility>

#include "ads/AnalyticsEventReporter.h"
#include "ads/NativeAdsService.h"
#include "data/progress/DailyStatsRecorder.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"

namespace sniper::ads {

namespace {

template <typename T>
T Read(const std::function<T()>& source, T fallback) {
  return source ? source() : fallback;
}

void Run(const std::function<void()>& action) {
  if (action) {
    action();
  }
}

bool ParseWhole(std::string_view text, int& out) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  // The whole text has to be used up, so "12x" fails even though out already holds 12; callers
  // must ignore out on false.
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

}  // namespace

void InterstitialScheduler::TryShowAfterLevel(std::function<void()> onDone) {
  const std::int32_t progress = Read<std::int32_t>(m_Links.levelProgress, 0);
  if (progress >= Read<std::int32_t>(m_Links.minLevel, 0) && !IsCapReached()) {
    // A time of 0 means no stamp yet. The first eligible level shows nothing and only starts the
    // interval.
    if (m_LastShownTime > 0.0) {
      TryShow(std::move(onDone));
      return;
    }
    Run(onDone);
    // Tested again because onDone may have shown an advertisement and stamped the time itself;
    // that stamp is kept.
    if (m_LastShownTime <= 0.0) {
      StampNow();
    }
    return;
  }
  Run(onDone);
}

void InterstitialScheduler::TryShow(std::function<void()> onDone) {
  const double now = Now();
  const bool intervalPassed = now - m_LastShownTime >= static_cast<double>(Read<std::int32_t>(m_Links.intervalSeconds, 0));
  // The interval test comes first: no random number is drawn before it has passed.
  if ((intervalPassed || Read<bool>(m_Links.withoutAds, false)) && RollQuota()) {
    auto attempt = [this, onDone = std::move(onDone)]() mutable {
      // Passes a copy of onDone, so this closure still has one to run when nothing could be
      // presented.
      if (!PresentIfReady(onDone)) {
        Run(onDone);
      }
    };
    if (m_Links.startRealTimer) {
      m_Links.startRealTimer(kAttemptDelaySeconds, std::move(attempt));
    } else {
      attempt();
    }
    return;
  }
  Run(onDone);
}

bool InterstitialScheduler::RollQuota() {
  const Quota quota = ParseQuota(Read<std::string>(m_Links.quota, "0:1"));
  // Nothing advances the position inside a window, so every roll starts a new one.
  int position = 0;
  if (quota.window != 0) {
    position = quota.window == -1 ? 0 : position % quota.window;
  }
  if (position == 0) {
    m_ShownInWindow = 0;
  }
  return RollQuotaWindow(quota.window, quota.quota, position);
}

// Draws so that the remaining shows are spread over the remaining slots. With "5:2" at position 0,
// remaining is 2 and slots is 5, so a pick of 0 or 1 passes and a higher one fails.
bool InterstitialScheduler::RollQuotaWindow(int window, int quota, int position) {
  const int remaining = quota - m_ShownInWindow;
  if (remaining <= 0) {
    return false;
  }
  const int slots = window - position;
  // Covers windows without a draw: the default "0:1" has 0 slots for 1 show and passes every time,
  // as does a window of -1 with a quota of 1 or more.
  if (slots < remaining) {
    return true;
  }
  ++m_RollCount;
  const int pick = m_Links.random != nullptr ? m_Links.random->Range(0, slots) : 0;
  return pick < remaining;
}

InterstitialScheduler::Quota InterstitialScheduler::ParseQuota(std::string_view text) {
  const std::size_t colon = text.find(':');
  Quota quota;
  if (colon != std::string_view::npos && ParseWhole(text.substr(0, colon), quota.window) &&
      ParseWhole(text.substr(colon + 1), quota.quota)) {
    return quota;
  }
  // Logs a bad text once while it stays the same, since the quota is read again on every roll.
  if (m_LastBadQuota != text) {
    m_LastBadQuota = std::string(text);
    engine::log::Error("ads: interstitial quota is not \"window:quota\": '{}'", text);
  }
  // A fresh value, because a half-parsed text may already have filled in the window.
  return Quota{};
}

bool InterstitialScheduler::IsCapReached() const {
  // With no maxPerRun link the limit is 0, so the cap counts as reached from the start.
  return m_ShownCount >= Read<std::int32_t>(m_Links.maxPerRun, 0);
}

bool InterstitialScheduler::PresentIfReady(std::function<void()> onDone) {
  if (m_Links.ads == nullptr) {
    return false;
  }
  const std::string placement = Read<std::string>(m_Links.placement, "");
  if (!m_Links.ads->IsRewardedVideoReady(placement, m_Links.sceneTag)) {
    return false;
  }
  m_Links.ads->PresentInterstitial(placement, m_Links.sceneTag, [this, onDone = std::move(onDone)](bool closed) {
    Run(onDone);
    if (closed) {
      ++m_ShownInWindow;
    }
  });
  // Runs before the report, so DisplayINT gets a show count and totals that include this
  // advertisement. It does not wait for the close.
  OnShown();
  if (m_Links.reporter != nullptr) {
    m_Links.reporter->DisplayINT(kAnalyticsScene, true, m_ShownCount);
  }
  return true;
}

void InterstitialScheduler::OnShown() {
  ++m_ShownCount;
  StampNow();
  // The cap event goes out before the stats are raised, on the show that reaches the limit.
  if (IsCapReached() && m_Links.reporter != nullptr) {
    m_Links.reporter->DisplayINTMax();
  }
  if (m_Links.stats != nullptr) {
    ++m_Links.stats->InterstitialTotal;
    ++m_Links.stats->InterstitialToday;
  }
}

void InterstitialScheduler::StampNow() { m_LastShownTime = Now(); }

double InterstitialScheduler::Now() const {
  // Without a clock each stamp stays 0, so TryShowAfterLevel never gets as far as TryShow.
  return m_Links.clock != nullptr ? m_Links.clock->LocalEpochSecondsPrecise() : 0.0;
}

}  // namespace sniper::ads
