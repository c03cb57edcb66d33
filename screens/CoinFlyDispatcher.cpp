/*
 * Turns a coin amount into a burst of flying icons and pays it into the store as they land.
 * FlyAndCredit registers a shared CoinFlight and gives all its icons one arrival action; each
 * landing lowers Remaining, then OnIconArrived credits a share and, once IsDone holds, removes the
 * flight and fires the follow-up. When icons cannot be shown, the same landing path runs once for
 * the full amount. FlyFromWorld uses the same icon pool for a burst that stays out of the pending
 * map and never touches the store.
 */
#include "screens/CoinFlyDispatcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "data/modules/DataComponent.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"
#include "screens/CoinBarForm.h"
#include "screens/CurrencyFlyAnimator.h"
#include "screens/RewardFlyComponent.h"

namespace sniper::screens {
namespace {

void Fire(framework::GameEventArgs* e) {
  // Hands the event over in either case: the bus takes it, or with no bus it goes straight back to
  // the pool. The caller must not use it afterwards.
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(nullptr, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

data::PlayerDataCenter* Store() {
  data::DataComponent* modules = core::GameManager::DataModules();
  auto* prefs = modules != nullptr ? modules->TryGetData<data::GamePrefsDataModule>() : nullptr;
  return prefs != nullptr ? prefs->Store() : nullptr;
}

}  // namespace

// Rounding absorbs the error left by repeated subtraction of a fractional share: 100 coins over 30
// icons may end a hair above 0 and still count as done. It cannot end a flight one icon early,
// because a share is at least one coin.
bool CoinFlight::IsDone() const { return std::nearbyint(Remaining) <= 0.0; }

double CoinFlight::NextCredit() const {
  // A flight of less than one coin has IconCount 0; treating it as 1 makes its single landing the
  // last one and avoids a division by zero.
  const int count = std::max(IconCount, 1);
  // Counts the landing being paid now, so this must run before OnIconArrived raises Arrived.
  const int landed = Arrived + 1;
  if (landed >= count) {
    return Amount - Credited;
  }
  // Whole coins until the last landing, which brings the fraction: whole balances stay whole
  // (fractional shares would add up to 99.999999999999 for 100).
  return std::round(Amount * landed / count) - Credited;
}

// The function-local static is created on first use. The transparent comparator std::less<> lets
// PendingFlightCount search by string_view without building a string.
std::map<std::string, std::vector<CoinFlyDispatcher::FlightPtr>, std::less<>>& CoinFlyDispatcher::PendingFlights() {
  static std::map<std::string, std::vector<FlightPtr>, std::less<>> s_PendingFlights;
  return s_PendingFlights;
}

int CoinFlyDispatcher::PendingFlightCount(std::string_view key) {
  const auto& flights = PendingFlights();
  const auto it = flights.find(key);
  return it != flights.end() ? static_cast<int>(it->second.size()) : 0;
}

CoinBarForm* CoinFlyDispatcher::FindCoinBar() {
  // Null when the form is not there or is of another class; callers treat both as no coin bar.
  return dynamic_cast<CoinBarForm*>(core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm));
}

void CoinFlyDispatcher::RegisterFlight(const std::string& key, const FlightPtr& flight) {
  std::vector<FlightPtr>& list = PendingFlights()[key];
  // The same flight is listed once at most, so one RemoveFlight is enough to end it.
  if (std::find(list.begin(), list.end(), flight) == list.end()) {
    list.push_back(flight);
  }
}

void CoinFlyDispatcher::FlyAndCredit(double amount, glm::vec3 startPoint, const std::string& key,
                                     framework::GameEventArgs* followUp) {
  CoinBarForm* bar = FindCoinBar();
  if (bar == nullptr) {
    core::GameLog::Error("CoinFlyDispatcher: a flight of {} coins under {} needs the open coin bar; nothing is credited",
                         amount, key);
    if (followUp != nullptr) {
      framework::ReferencePool::Release(followUp);
    }
    return;
  }
  auto flight = std::make_shared<CoinFlight>();
  flight->Amount = amount;
  flight->Remaining = amount;
  // One icon per whole coin up to 30: 12.5 coins give 12 icons, 500 coins give 30.
  flight->IconCount = static_cast<int>(std::min(amount, static_cast<double>(kMaxIcons)));
  // Registered before any landing can run, since RemoveFlight does nothing for a flight it cannot
  // find: no final refresh event and no recycled icons.
  RegisterFlight(key, flight);
  if (flight->IconCount <= 0) {
    // Less than one coin shows no icon: the flight lands at once, so its follow-up still fires.
    flight->Consume(amount);
    OnIconArrived(flight, key, followUp);
    return;
  }

  RewardFlyComponent* fly = core::GameManager::RewardFly();
  if (fly == nullptr) {
    core::GameLog::Error("CoinFlyDispatcher: no reward fly component; {} coins under {} land at once", amount, key);
    // Makes this landing the last one, so NextCredit pays everything. With the count left at 30, a
    // flight of 100 coins would credit 3 and then be removed as done.
    flight->IconCount = 1;
    flight->Consume(amount);
    OnIconArrived(flight, key, followUp);
    return;
  }
  const double share = amount / flight->IconCount;
  auto params = std::make_shared<CoinFlyParams>();
  params->BurstRadius = kBurstRadius;
  params->FlySpeed = kFlySpeed;
  params->From = startPoint;
  engine::ui::Widget* anchor = bar->GetCoinBarItem().FlyTargetAnchor();
  params->To = fly->WorldToScreen(anchor != nullptr ? anchor->Rect().GetWorldPosition() : startPoint);
  // The follow-up is fired (and owned by the bus) once, at the landing that ends the flight.
  auto pendingFollowUp = std::make_shared<framework::GameEventArgs*>(followUp);
  params->OnArrive = [flight, key, share, pendingFollowUp] {
    flight->Consume(share);
    OnIconArrived(flight, key, *pendingFollowUp);
  };
  // The icons are stored in the flight after spawning; the arrival action holds the same flight,
  // so the last landing finds all of them.
  std::vector<CurrencyFlyAnimator*> icons = fly->SpawnBurst(flight->IconCount, params);
  for (CurrencyFlyAnimator* icon : icons) {
    flight->Icons.push_back(icon->GetWidget().Handle());
  }
  if (icons.empty()) {
    core::GameLog::Error("CoinFlyDispatcher: the coin bar has no fly icons; {} coins under {} land at once", amount, key);
    // As with a missing fly component, a single landing has to carry the whole amount.
    flight->IconCount = 1;
    flight->Consume(amount);
    OnIconArrived(flight, key, *pendingFollowUp);
  }
}

void CoinFlyDispatcher::OnIconArrived(const FlightPtr& flight, const std::string& key,
                                      framework::GameEventArgs*& followUp) {
  // Credits follow the rounded running total, not a rounded share. For 100 coins and 30 icons the
  // totals are 3, 7, 10 and so on, paying 3, 4, 3; the 29th landing reaches 97 and the last pays
  // 3.
  const double coins = flight->NextCredit();
  ++flight->Arrived;
  flight->Credited += coins;
  Credit(coins);
  // Remaining was lowered by the caller before this call. The final share is credited above, so
  // the balance is complete before the flight leaves the map and the follow-up fires.
  if (flight->IsDone()) {
    RemoveFlight(key, flight);
    if (followUp != nullptr) {
      framework::GameEventArgs* e = followUp;
      // Cleared before firing, because ownership passes on with Fire and a later arrival must not
      // fire the same event again.
      followUp = nullptr;
      Fire(e);
    }
  }
  if (!flight->SoundPlayed) {
    flight->SoundPlayed = true;
    core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::ui_getcoins);
  }
}

void CoinFlyDispatcher::Credit(double coins) {
  if (data::PlayerDataCenter* store = Store()) {
    store->AddCoins(coins);
  } else {
    // Only the payment is skipped; the events below still fire and the flight still runs to its
    // end.
    core::GameLog::Error("CoinFlyDispatcher: no progress store; {} coins are lost", coins);
  }
  Fire(core::CoinsAddedEventArgs::Create(1));
  Fire(core::CoinsRefreshEventArgs::Create(false));
}

void CoinFlyDispatcher::RemoveFlight(const std::string& key, const FlightPtr& flight) {
  auto& flights = PendingFlights();
  const auto it = flights.find(key);
  if (it == flights.end()) {
    return;
  }
  std::vector<FlightPtr>& list = it->second;
  const auto found = std::find(list.begin(), list.end(), flight);
  // A flight that is already gone returns here, so its icons are not recycled a second time.
  if (found == list.end()) {
    return;
  }
  if (list.size() == 1) {
    // Dropping the whole entry keeps empty lists out of the map. It also invalidates list and
    // found, which must not be used after this.
    flights.erase(it);
    Fire(core::CoinsRefreshEventArgs::Create(true));
  } else {
    list.erase(found);
  }
  if (RewardFlyComponent* fly = core::GameManager::RewardFly()) {
    for (const engine::ui::WidgetHandle icon : flight->Icons) {
      fly->Recycle(icon);
    }
  }
}

// The amount parameter is unnamed and unused.
void CoinFlyDispatcher::FlyFromWorld(double, int iconCount, glm::vec3 screenPoint, float speedFactor) {
  CoinBarForm* bar = FindCoinBar();
  RewardFlyComponent* fly = core::GameManager::RewardFly();
  if (bar == nullptr || fly == nullptr || iconCount <= 0) {
    return;
  }
  // The burst's own state: its icons, its landings and whether its sound played.
  struct Burst {
    std::vector<engine::ui::WidgetHandle> icons;
    int expected = 0;
    int landed = 0;
    bool soundPlayed = false;
  };
  auto burst = std::make_shared<Burst>();
  burst->expected = iconCount;
  auto params = std::make_shared<CoinFlyParams>();
  params->BurstRadius = kCoinBoxBurstRadius;
  params->FlySpeed = speedFactor * kCoinBoxSpeedUnit;
  // The rise is in the coin bar's own units, so it looks the same on every window size.
  const engine::ui::Widget* barRoot = bar->GetRoot();
  // The lossy scale converts bar units to pixels: at a scale of 0.5 the 350 units become 175
  // pixels.
  const float rise = kCoinBoxRise * (barRoot != nullptr ? barRoot->Rect().GetLossyScale().y : 1.0f);
  params->From = screenPoint + glm::vec3(0.0f, rise, 0.0f);
  const engine::ui::Widget* item = bar->GetCoinBarItem().Object();
  params->To = fly->WorldToScreen(item != nullptr ? item->Rect().GetWorldPosition() : params->From);
  params->OnArrive = [burst] {
    Fire(core::CoinsAddedEventArgs::Create(1));
    if (!burst->soundPlayed) {
      burst->soundPlayed = true;
      core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::ui_getcoins);
    }
    // Counts against the requested number of icons, and the earlier landings leave here. The
    // handles are read through the shared burst because they are filled in only after SpawnIcons
    // returns.
    if (++burst->landed < burst->expected) {
      return;
    }
    // As a credited flight does: every icon goes back at the last landing.
    if (RewardFlyComponent* pool = core::GameManager::RewardFly()) {
      for (const engine::ui::WidgetHandle icon : burst->icons) {
        pool->Recycle(icon);
      }
    }
  };
  for (CurrencyFlyAnimator* icon : fly->SpawnIcons(iconCount, params)) {
    burst->icons.push_back(icon->GetWidget().Handle());
  }
}

}  // namespace sniper::screens
