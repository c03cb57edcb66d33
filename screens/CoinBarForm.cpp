/*
 * Connects the coin counter widget to the event bus and to the progress store. OnInit builds the
 * dispatcher and binds the widgets, OnOpen subscribes four handlers and draws the stored balance,
 * and OnClose or the destructor takes the handlers off again. A coin flight enters through its
 * handler and goes to the dispatcher, whose credits come back as the added and refresh events
 * handled here. The counter has no balance of its own: RefreshAmount reads the store again each
 * time.
 */
#include "screens/CoinBarForm.h"

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/ScreenFields.h"
#include "data/modules/DataComponent.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/screens/ScreenLogicRegistry.h"
#include "screens/CurrencyFlyAnimator.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CoinBarItem", Path}, {"m_FlyTargetAnchor", Path}, {"m_AmountText", Path},   {"m_CoinIcon", Path},
    {"m_AddButton", Path},   {"m_TextBackground", Path},  {"m_ExtraWidth", Number}, {"m_FitWidth", Flag},
};

// Every handler is subscribed under the pair of this form and a slot, and UnsubscribeEvents must
// pass the same pair to find it again.
enum Slot : std::intptr_t { kFlagSlot = 1, kRefreshSlot = 2, kAddedSlot = 3, kFlySlot = 4 };

core::ports::IMenuPhase* MenuPhaseOf(const framework::UserData& userData) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
  // exact: a pointer to a derived phase class must be stored as IMenuPhase* or it counts as no
  // phase.
  const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData);
  return phase != nullptr ? *phase : nullptr;
}

}  // namespace

void CoinBarForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
  CurrencyFlyAnimator::RegisterComponentTypes();
}

// The handlers capture this, so they must be off the bus before the form's memory goes, even if
// OnClose never ran.
CoinBarForm::~CoinBarForm() { UnsubscribeEvents(); }

void CoinBarForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  // A repeated OnInit keeps the existing dispatcher.
  if (m_Dispatcher == nullptr) {
    m_Dispatcher = std::make_unique<CoinFlyDispatcher>();
  }
  engine::ui::Widget* root = GetRoot();
  if (const core::ScreenFields* fields = core::ScreenFields::Of(root, kTypeName)) {
    m_CoinBarItem.Bind(*root, *fields);
  }
  m_CoinBarItem.BindAddButton();
}

void CoinBarForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  SubscribeEvents();
  m_OwnerPhase = MenuPhaseOf(userData);
  m_CoinBarItem.SetOwnerPhase(m_OwnerPhase);
  RefreshAmount();
}

void CoinBarForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  UnsubscribeEvents();
  m_OwnerPhase = nullptr;
  m_CoinBarItem.SetOwnerPhase(nullptr);
}

void CoinBarForm::RefreshAmount() {
  data::DataComponent* modules = core::GameManager::DataModules();
  auto* prefs = modules != nullptr ? modules->TryGetData<data::GamePrefsDataModule>() : nullptr;
  const data::PlayerDataCenter* store = prefs != nullptr ? prefs->Store() : nullptr;
  // With no modules, no prefs module or no store the counter shows 0.
  m_CoinBarItem.SetAmount(store != nullptr ? store->GetCoinsOrZero() : 0.0);
}

std::string CoinBarForm::GetAmountLabel() const {
  engine::ui::Widget* widget = m_CoinBarItem.AmountText();
  const auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

void CoinBarForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  // A non-null m_SubscribedBus means the handlers are already on, so a second OnOpen without a
  // close does not double them.
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::CoinBarFlagEventArgs::EventId(), {this, kFlagSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   m_CoinBarItem.SetVisible(static_cast<const core::CoinBarFlagEventArgs&>(e).GetShow());
                 });
  bus->Subscribe(core::CoinsRefreshEventArgs::EventId(), {this, kRefreshSlot},
                 [this](const void*, const framework::GameEventArgs&) { RefreshAmount(); });
  bus->Subscribe(core::CoinsAddedEventArgs::EventId(), {this, kAddedSlot},
                 [this](const void*, const framework::GameEventArgs&) { m_CoinBarItem.PlayCoinPulse(); });
  bus->Subscribe(core::CoinFlyEventArgs::EventId(), {this, kFlySlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& fly = static_cast<const core::CoinFlyEventArgs&>(e);
                   // Relies on OnInit having created the dispatcher; there is no null check here.
                   m_Dispatcher->FlyAndCredit(fly.GetAmount(), fly.GetStartPosition(), fly.GetGroupKey(),
                                              fly.GetFollowUp());
                 });
}

void CoinBarForm::UnsubscribeEvents() {
  // The member is cleared first, which makes a second call, such as the destructor's after
  // OnClose, a no-op. The old pointer is only compared with the current bus before use, never
  // dereferenced when they differ.
  framework::EventBus* bus = m_SubscribedBus;
  m_SubscribedBus = nullptr;
  // A bus that the game manager no longer lists has been torn down with its handlers.
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  // Must list the same id and slot pairs as SubscribeEvents; a handler added there and left out
  // here would outlive the form.
  for (const auto& [id, slot] : {std::pair{core::CoinBarFlagEventArgs::EventId(), kFlagSlot},
                                 std::pair{core::CoinsRefreshEventArgs::EventId(), kRefreshSlot},
                                 std::pair{core::CoinsAddedEventArgs::EventId(), kAddedSlot},
                                 std::pair{core::CoinFlyEventArgs::EventId(), kFlySlot}}) {
    bus->Unsubscribe(id, {this, slot});
  }
}

}  // namespace sniper::screens
