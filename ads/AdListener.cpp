/*
 * Turns the bridge's reports for one advertisement kind into a result for the game and a fresh
 * load. A close posts the result to the main thread and asks the host to reload at once; a failure
 * answers false only if a show was waiting, then reloads after a delay. Posted actions and timers
 * capture this, so the listener has to outlive them.
 */
#include "ads/AdListener.h"

#include <utility>

#include "core/timer/GameTimer.h"

namespace sniper::ads {

AdListener::AdListener(AdKind kind, AdListenerHost& host) : m_Kind(kind), m_Host(host) {
  m_Callbacks.OnClosed = [this](std::string_view placement) { OnClosed(placement); };
  if (kind != AdKind::Interstitial) {
    m_Callbacks.OnRewardClosed = [this](std::string_view placement, bool rewarded) {
      OnRewardClosed(placement, rewarded);
    };
  }
  m_Callbacks.OnFailed = [this](std::string_view placement, std::string_view error) { OnFailed(placement, error); };
}

void AdListener::SetResultCallback(ResultCallback callback) { m_ResultCallback = std::move(callback); }

void AdListener::OnClosed(std::string_view placement) {
  // A rewarded listener also has this handler installed, but its result comes from OnRewardClosed;
  // answering here too would deliver it twice.
  if (m_Kind != AdKind::Interstitial) {
    return;
  }
  m_ShowPending = false;
  DeliverResult(true);
  m_Host.Reload(m_Kind, placement);
}

void AdListener::OnRewardClosed(std::string_view placement, bool rewarded) {
  if (m_Kind != AdKind::Rewarded) {
    return;
  }
  m_ShowPending = false;
  DeliverResult(rewarded);
  m_Host.Reload(m_Kind, placement);
}

void AdListener::OnFailed(std::string_view placement, std::string_view /*error*/) {
  // The exchange comes first, so the flag is cleared for every kind and only one failure can
  // answer a given show. A failed load with no show pending just schedules the retry.
  if (m_ShowPending.exchange(false) && (m_Kind == AdKind::Interstitial || m_Kind == AdKind::Rewarded)) {
    DeliverResult(false);
  }
  ScheduleRetry(std::string(placement));
}

bool AdListener::HasPendingRetry() const { return m_RetryTimer != nullptr && !m_RetryTimer->IsDone(); }

void AdListener::DeliverResult(bool result) {
  // The callback is read when the action runs, on the main thread, which is also the only writer.
  m_Host.PostToMainThread([this, result] {
    if (m_ResultCallback) {
      m_ResultCallback(result);
    }
  });
}

void AdListener::ScheduleRetry(std::string placement) {
  // The timer registry is main-thread only, and this may run on the report thread.
  m_Host.PostToMainThread([this, placement = std::move(placement)] {
    if (m_RetryTimer) {
      m_RetryTimer->Cancel();
    }
    // The placement is owned by the closure, since the caller's view may be gone ten seconds
    // later.
    m_RetryTimer = m_Host.StartRetryTimer(kRetryDelaySeconds, [this, placement] {
      m_RetryTimer.reset();
      m_Host.Reload(m_Kind, placement);
    });
  });
}

}  // namespace sniper::ads
