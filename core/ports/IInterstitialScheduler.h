#pragma once

#include <functional>

namespace sniper::core::ports {

// What the level's end needs of the interstitial pacing: show one when it is due, then go on.
class IInterstitialScheduler {
 public:
  virtual ~IInterstitialScheduler() = default;
  // Runs onDone at once when no interstitial is due, else after it has closed; onDone may be empty.
  virtual void TryShowAfterLevel(std::function<void()> onDone) = 0;
};

// Until the scheduler exists: never due.
class NoInterstitialStandIn final : public IInterstitialScheduler {
 public:
  void TryShowAfterLevel(std::function<void()> onDone) override {
    ++m_AskCount;
    if (onDone) {
      onDone();
    }
  }
  int GetAskCount() const { return m_AskCount; }

 private:
  int m_AskCount = 0;
};

}  // namespace sniper::core::ports
