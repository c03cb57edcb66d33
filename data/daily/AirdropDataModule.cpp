/*
 * Runs the coin drone from the decision to the reward. TryScheduleAirdrop checks the conditions
 * and starts a short launch timer; its callback rolls the base reward, starts the flight timer and
 * fires the ready event. The reward calls then multiply the base reward, and AdvanceAirdropStep
 * ends the flight and moves the cycle on. Only the cycle step is loaded and saved; the flight
 * lives in memory.
 */
#include "data/daily/AirdropDataModule.h"

#include "core/events/MenuEvents.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "data/daily/BattleCoinDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerSettings.h"

namespace sniper::data {
namespace {

constexpr float kLegInSeconds = 12.0f;
constexpr float kSwingSeconds = 10.0f;
constexpr float kLegOutSeconds = 12.0f;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

void AirdropDataModule::OnLoad() {
  LoadAirdropStep();
  StopAirdropTween();
  SetWriter(ProgressWriterSlot::AirdropStep, [this](PlayerDataCenter& store) { SaveAirdropStep(store); });
}

void AirdropDataModule::OnUnload() {
  RemoveWriter(ProgressWriterSlot::AirdropStep);
  CancelAirdropTimer();
  StopAirdropTween();
}

void AirdropDataModule::LoadAirdropStep() {
  const PlayerDataCenter* store = Store();
  AirdropStep = store != nullptr ? store->GetAirdropCount() : 0;
  if (AirdropStep < 0) {
    core::GameLog::Error("AirdropDataModule: the saved step {} is negative; the cycle starts again", AirdropStep);
    AirdropStep = 0;
  } else if (AirdropStep >= kStepCount) {
    AirdropStep = 0;
  }
}

// A true answer also stamps LastAirdropTime, so this is not a plain query: asking again within 90
// seconds gives false.
bool AirdropDataModule::CanAirdrop() {
  if (!ServerSettings::GetInstance().IsAirdropUnlocked()) {
    return false;
  }
  const double now = TimestampSeconds();
  if (now - LastAirdropTime < kMinimumSpacingSeconds) {
    return false;
  }
  const LevelDataModule* levels = Levels();
  if (levels == nullptr) {
    return false;
  }
  const int wins = levels->GetConsecutiveWinCount();
  const int fails = levels->GetConsecutiveFailCount();
  // Due after 1, 3, 5, 7 or 9 wins in a row, or after 2, 4, 6, 8 or 10 fails. A streak of 2 wins
  // or 3 fails brings no drop.
  const bool due = (wins >= 1 && wins <= 9 && wins % 2 == 1) || (fails >= 2 && fails <= 10 && fails % 2 == 0);
  if (!due) {
    return false;
  }
  LastAirdropTime = now;
  return true;
}

void AirdropDataModule::TryScheduleAirdrop() {
  if (CanAirdrop()) {
    StartAirdropTimer();
  }
}

void AirdropDataModule::StartAirdropTimer() {
  // A launch timer that the menu's cancel-all ended is replaced; resuming it would do nothing.
  if (m_LaunchTimer != nullptr && !m_LaunchTimer->IsDone()) {
    // A launch still pending is carried on, so the start is not reported twice.
    m_LaunchTimer->Resume();
    return;
  }
  core::GameTimerComponent* timers = Timers();
  if (timers == nullptr) {
    core::GameLog::Error("AirdropDataModule: no timer component; the drop does not launch");
    return;
  }
  Outside().ReportAirdropStarted();
  m_LaunchTimer = timers->AddTimer(kLaunchDelaySeconds, [this] { LaunchAirdrop(); }, nullptr, false, false);
}

// Only a pending launch is cancelled; a drone already in flight goes on until StopAirdropTween.
void AirdropDataModule::CancelAirdropTimer() {
  if (m_LaunchTimer != nullptr) {
    m_LaunchTimer->Cancel();
    m_LaunchTimer.reset();
  }
}

void AirdropDataModule::LaunchAirdrop() {
  // The old flight must end first, because StopAirdropTween clears the active flag that
  // BeginFlight sets.
  StopAirdropTween();
  BeginFlight();
}

void AirdropDataModule::BeginFlight() {
  m_LaunchTimer.reset();
  // The reward, flag and drone position are set before the event goes out, so that its listeners
  // can read them.
  RollBaseReward();
  IsAirdropActive = true;
  StartFlight();
  FireEvent(core::AirdropReadyEventArgs::Create());
}

void AirdropDataModule::RollBaseReward() {
  const BattleCoinDataModule* battleCoins = FindDataModule<BattleCoinDataModule>(*this);
  const float perSecond = battleCoins != nullptr ? battleCoins->GetCoinUnitPerSecond() : 0.0f;
  // The upper bound is exclusive, so the drop is worth 50 to 99 seconds of coins: at 2.5 coins per
  // second, 125 to 247.5. Without the battle coin module it is 0.
  BaseReward = perSecond * static_cast<float>(DrawRange(50, 100));
}

// The legs last 12 + 10 + 10 + 12 seconds, which must add up to kFlightSeconds. With half = 960
// the drone enters from -1260, swings between 860 and -860 and leaves to -1260. At 17 seconds it
// is 5 seconds into the first swing, halfway, at 0. Times outside the flight are held at its ends.
float AirdropDataModule::DroneXAt(float elapsedSeconds, float half) {
  const float outside = -300.0f - half;
  const float right = half - 100.0f;
  const float left = 100.0f - half;
  float t = elapsedSeconds < 0.0f ? 0.0f : elapsedSeconds;
  if (t < kLegInSeconds) {
    return Lerp(outside, right, t / kLegInSeconds);
  }
  t -= kLegInSeconds;
  if (t < kSwingSeconds) {
    return Lerp(right, left, t / kSwingSeconds);
  }
  t -= kSwingSeconds;
  if (t < kSwingSeconds) {
    return Lerp(left, right, t / kSwingSeconds);
  }
  t -= kSwingSeconds;
  return t < kLegOutSeconds ? Lerp(right, outside, t / kLegOutSeconds) : outside;
}

void AirdropDataModule::StartFlight() {
  // The half width is measured once and captured by the update callback, so the path keeps its
  // shape if the screen size changes in flight.
  const float half = Outside().GetScreenWidthPixels() * 0.5f;
  FlightSecondsLeft = kFlightSeconds;
  DroneX = DroneXAt(0.0f, half);
  core::GameTimerComponent* timers = Timers();
  if (timers == nullptr) {
    core::GameLog::Error("AirdropDataModule: no timer component; the drone does not move");
    return;
  }
  m_FlightTween = timers->AddTimer(
      kFlightSeconds, [this] { StopAirdropTween(); },
      [this, half](float elapsedSeconds) {
        DroneX = DroneXAt(elapsedSeconds, half);
        FlightSecondsLeft = elapsedSeconds < kFlightSeconds ? kFlightSeconds - elapsedSeconds : 0.0f;
      },
      false, false);
}

void AirdropDataModule::StopAirdropTween() {
  // BaseReward is left alone, so RollAirdropReward can still use it after the flight has ended.
  FlightSecondsLeft = 0.0f;
  IsAirdropActive = false;
  if (m_FlightTween != nullptr) {
    m_FlightTween->Cancel();
    m_FlightTween.reset();
  }
}

bool AirdropDataModule::RollAirdropChance() {
  // AirdropStep is a public field, so it is checked again before it indexes the table.
  const int step = AirdropStep >= 0 && AirdropStep < kStepCount ? AirdropStep : 0;
  // The draw is 0 to 99: step 0 with 0 percent never passes, step 1 with 100 percent always does,
  // and step 2 passes for draws below 90.
  return DrawRange(0, 100) < kMultiplierChancePercent[static_cast<size_t>(step)];
}

float AirdropDataModule::RollAirdropReward() {
  // Gives 3, 4 or 5; a base reward of 125 with a multiplier of 4 pays 500.
  Multiplier = DrawRange(3, 6);
  return BaseReward * static_cast<float>(Multiplier);
}

void AirdropDataModule::AdvanceAirdropStep() {
  Multiplier = 0;
  ++AirdropStep;
  if (AirdropStep >= kStepCount) {
    AirdropStep = 0;
  }
  // A taken drop always ends its flight, the last step of the cycle too: a drone left flying
  // could be tapped for a second reward.
  StopAirdropTween();
}

void AirdropDataModule::SaveAirdropStep(PlayerDataCenter& store) const { store.SetAirdropCount(AirdropStep); }

}  // namespace sniper::data
