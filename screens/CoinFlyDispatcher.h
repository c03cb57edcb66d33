#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/WidgetHandle.h"

namespace sniper::framework {
class GameEventArgs;
}

namespace sniper::screens {

class CoinBarForm;

// One credited flight in progress.
struct CoinFlight {
  double Amount = 0.0;
  // The part of the amount not yet credited.
  double Remaining = 0.0;
  int IconCount = 0;
  int Arrived = 0;
  // Coins credited so far.
  double Credited = 0.0;
  bool SoundPlayed = false;
  std::vector<engine::ui::WidgetHandle> Icons;

  void Consume(double share) { Remaining -= share; }
  // The whole number nearest to Remaining (halves to even) is at most 0.
  bool IsDone() const;
  // What the next arrival credits: about amount / icons in whole coins, the last arrival what is
  // left, so the shares add up to the amount itself, fractions and all.
  double NextCredit() const;
};

// Flies coin icons from a start point to the coin bar's counter and credits the amount share by
// share as they land: per landing the coins are added, then CoinsAddedEventArgs(1) and
// CoinsRefreshEventArgs(false) fire; the landing that finishes a flight removes it, fires
// CoinsRefreshEventArgs(true) when it was the last flight under its key, recycles its icons and
// fires the follow-up event; the first landing of a flight plays "ui_getcoins". Flights live in
// one map shared by every dispatcher for the life of the process. Main thread only.
class CoinFlyDispatcher {
 public:
  static constexpr int kMaxIcons = 30;
  static constexpr float kBurstRadius = 450.0f;
  static constexpr float kFlySpeed = 1500.0f;
  static constexpr float kCoinBoxBurstRadius = 300.0f;
  static constexpr float kCoinBoxSpeedUnit = 150.0f;
  static constexpr float kCoinBoxRise = 350.0f;

  // Needs the coin bar open: without it one error line, nothing flies or is credited, and the
  // follow-up event goes back to the pool unfired. The follow-up is owned from here on.
  void FlyAndCredit(double amount, glm::vec3 startPoint, const std::string& key, framework::GameEventArgs* followUp);
  // The decorative burst of a shot coin box: iconCount coin icons burst from 350 coin-bar units
  // above the screen point and fly to the coin bar's item at speedFactor x 150 units a second; each landing
  // fires CoinsAddedEventArgs(1), the first plays "ui_getcoins", and the last returns every icon
  // to the pool. Nothing is credited (the coin box adds its coins itself). Needs the coin bar.
  void FlyFromWorld(double amount, int iconCount, glm::vec3 screenPoint, float speedFactor);

  static int PendingFlightCount(std::string_view key);

 private:
  using FlightPtr = std::shared_ptr<CoinFlight>;

  static std::map<std::string, std::vector<FlightPtr>, std::less<>>& PendingFlights();
  static CoinBarForm* FindCoinBar();
  static void RegisterFlight(const std::string& key, const FlightPtr& flight);
  static void OnIconArrived(const FlightPtr& flight, const std::string& key, framework::GameEventArgs*& followUp);
  static void Credit(double coins);
  static void RemoveFlight(const std::string& key, const FlightPtr& flight);
};

}  // namespace sniper::screens
