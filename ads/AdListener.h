#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdKind.h"
#include "ads/NativeAdsCallbacks.h"

namespace sniper::core {
class GameTimer;
}

namespace sniper::ads {

// What a listener needs of its service: the main-thread hop, a game-time timer and the reload
// of its kind.
class AdListenerHost {
 public:
  virtual ~AdListenerHost() = default;
  // Any thread.
  virtual void PostToMainThread(std::function<void()> action) = 0;
  // Main thread; scaled game time, no owner.
  virtual std::shared_ptr<core::GameTimer> StartRetryTimer(float delaySeconds, std::function<void()> onDone) = 0;
  virtual void Reload(AdKind kind, std::string_view placement) = 0;
};

// The results of one advertisement kind. The bridge calls the handlers on its report thread;
// result callbacks run on the main thread only, and a failed load is retried after RetryDelay
// seconds of game time (one pending retry per listener: a new failure restarts it).
class AdListener {
 public:
  using ResultCallback = std::function<void(bool)>;
  static constexpr float kRetryDelaySeconds = 10.0f;

  AdListener(AdKind kind, AdListenerHost& host);
  AdListener(const AdListener&) = delete;
  AdListener& operator=(const AdListener&) = delete;

  AdKind GetKind() const { return m_Kind; }
  const NativeAdsCallbacks& GetCallbacks() const { return m_Callbacks; }

  // Main thread. Replaces the callback of the show in progress; it stays until the next one.
  void SetResultCallback(ResultCallback callback);
  // Main thread: a show of this kind has been asked of the bridge.
  void MarkShowRequested() { m_ShowPending = true; }

  void OnClosed(std::string_view placement);
  void OnRewardClosed(std::string_view placement, bool rewarded);
  void OnFailed(std::string_view placement, std::string_view error);

  bool HasPendingRetry() const;

 private:
  void DeliverResult(bool result);
  void ScheduleRetry(std::string placement);

  AdKind m_Kind;
  AdListenerHost& m_Host;
  NativeAdsCallbacks m_Callbacks;
  ResultCallback m_ResultCallback;
  std::shared_ptr<core::GameTimer> m_RetryTimer;
  // A show failed instead of closing: its caller gets false rather than waiting for a close
  // that never comes.
  std::atomic<bool> m_ShowPending{false};
};

}  // namespace sniper::ads
