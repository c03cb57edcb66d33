#pragma once

#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "core/events/types/PayloadRefs.h"
#include "framework/event/GameEventArgs.h"

// Coins: amounts, refreshes and coin flights.
// Create takes an object from the reference pool and sets every field; Clear, called when the
// bus returns it to the pool, restores only the fields listed for it.
namespace sniper::core {

// The coin amount changed (sent together with CoinsRefreshEventArgs; nothing handles it).
class CoinAmountChangedEventArgs final : public framework::EventArgsOf<CoinAmountChangedEventArgs> {
 public:
  static CoinAmountChangedEventArgs* Create(float coins) {
    auto* e = framework::ReferencePool::Acquire<CoinAmountChangedEventArgs>();
    e->m_Coins = coins;
    return e;
  }

  float GetCoins() const { return m_Coins; }

  void Clear() override { m_Coins = 0.0f; }

 private:
  float m_Coins = 0.0f;
};

// Coin displays refresh; final is true when a change (or the last fly of a group) is complete.
class CoinsRefreshEventArgs final : public framework::EventArgsOf<CoinsRefreshEventArgs> {
 public:
  static CoinsRefreshEventArgs* Create(bool isFinal) {
    auto* e = framework::ReferencePool::Acquire<CoinsRefreshEventArgs>();
    e->m_Final = isFinal;
    return e;
  }

  bool GetFinal() const { return m_Final; }

  void Clear() override { m_Final = false; }

 private:
  bool m_Final = false;
};

// Coins arrived at the coin bar (senders pass 1 per coin).
class CoinsAddedEventArgs final : public framework::EventArgsOf<CoinsAddedEventArgs> {
 public:
  static CoinsAddedEventArgs* Create(int count) {
    auto* e = framework::ReferencePool::Acquire<CoinsAddedEventArgs>();
    e->m_Count = count;
    return e;
  }

  int GetCount() const { return m_Count; }

  void Clear() override { m_Count = 0; }

 private:
  int m_Count = 0;
};

// Starts a coin fly. Flies under one group key form one group; the follow-up event, when set, is
// fired on its own when the last coin arrives and is not owned by this event.
class CoinFlyEventArgs final : public framework::EventArgsOf<CoinFlyEventArgs> {
 public:
  static CoinFlyEventArgs* Create(double amount, glm::vec3 startPosition, std::string groupKey,
                                  framework::GameEventArgs* followUp) {
    auto* e = framework::ReferencePool::Acquire<CoinFlyEventArgs>();
    e->m_Amount = amount;
    e->m_StartPosition = startPosition;
    e->m_GroupKey = std::move(groupKey);
    e->m_FollowUp = followUp;
    return e;
  }

  double GetAmount() const { return m_Amount; }
  const glm::vec3& GetStartPosition() const { return m_StartPosition; }
  const std::string& GetGroupKey() const { return m_GroupKey; }
  framework::GameEventArgs* GetFollowUp() const { return m_FollowUp; }

  void Clear() override {
    m_Amount = 0.0;
    m_GroupKey.clear();
    m_FollowUp = nullptr;
  }

 private:
  double m_Amount = 0.0;
  glm::vec3 m_StartPosition{0.0f};
  std::string m_GroupKey;
  framework::GameEventArgs* m_FollowUp = nullptr;
};

// Shows or hides the coin bar's coin item.
class CoinBarFlagEventArgs final : public framework::EventArgsOf<CoinBarFlagEventArgs> {
 public:
  static CoinBarFlagEventArgs* Create(bool show) {
    auto* e = framework::ReferencePool::Acquire<CoinBarFlagEventArgs>();
    e->m_Show = show;
    return e;
  }

  bool GetShow() const { return m_Show; }

  void Clear() override { m_Show = false; }

 private:
  bool m_Show = false;
};

}  // namespace sniper::core
