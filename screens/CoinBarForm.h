#pragma once

#include <string_view>

#include "core/screens/ScreenFormBase.h"
#include "framework/base/AliveCheck.h"
#include "screens/CoinFlyDispatcher.h"
#include "screens/CurrencyBarItem.h"

namespace sniper::framework {
class EventBus;
}
namespace sniper::core::ports {
class IMenuPhase;
}

namespace sniper::screens {

// The coin bar ("UITopCoinForm" 1010): the player's coins over the menus and the levels, and the
// landing point of every coin flight. While it is open it flies each CoinFlyEventArgs to its
// counter and credits it on arrival (CoinFlyDispatcher), redraws the total on every
// CoinsRefreshEventArgs, pulses on every CoinsAddedEventArgs and shows or hides the counter on
// CoinBarFlagEventArgs. A flight fired while it is closed is not credited. User data at open: the
// menu phase, or none (opened by a level).
//
// Screen file fields ("CoinBarForm" on the root): m_CoinBarItem, m_FlyTargetAnchor, m_AmountText,
// m_CoinIcon, m_AddButton, m_TextBackground (paths), m_ExtraWidth (number), m_FitWidth (flag).
// The icons that fly here are the game's reward fly component's (GameManager::RewardFly).
class CoinBarForm : public core::ScreenFormBase {
 public:
  static constexpr const char* kTypeName = "CoinBarForm";

  ~CoinBarForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  CurrencyBarItem& GetCoinBarItem() { return m_CoinBarItem; }
  core::ports::IMenuPhase* GetOwnerPhase() const { return m_OwnerPhase; }
  framework::AliveCheck Alive() const { return m_Life.Watch(); }
  // What the counter shows.
  std::string GetAmountLabel() const;

  static void RegisterTypes();

 private:
  void SubscribeEvents();
  void UnsubscribeEvents();
  void RefreshAmount();

  CurrencyBarItem m_CoinBarItem;
  std::unique_ptr<CoinFlyDispatcher> m_Dispatcher;
  core::ports::IMenuPhase* m_OwnerPhase = nullptr;
  framework::EventBus* m_SubscribedBus = nullptr;
  framework::LifeToken m_Life;
};

}  // namespace sniper::screens
