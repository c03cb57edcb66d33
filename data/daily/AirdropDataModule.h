#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "data/daily/DailyDataModule.h"

namespace sniper::core {
class GameTimer;
}

namespace sniper::data {

// The home menu's coin drone: when a drop is due it launches, flies across the screen for 44 s
// (the home menu follows DroneX), and its reward screen rolls the coins and the optional video
// multiplier. A cycle of five steps ("AirdropId") sets the chance of offering the multiplier.
class AirdropDataModule final : public DailyDataModule {
 public:
  static constexpr std::array<int, 5> kMultiplierChancePercent{0, 100, 90, 80, 70};
  static constexpr int kStepCount = 5;
  static constexpr float kLaunchDelaySeconds = 0.03f;
  static constexpr double kMinimumSpacingSeconds = 90.0;
  static constexpr float kFlightSeconds = 44.0f;

  void TryScheduleAirdrop();
  void CancelAirdropTimer();
  void LaunchAirdrop();
  void StopAirdropTween();
  bool RollAirdropChance();
  float RollAirdropReward();
  void AdvanceAirdropStep();
  void SaveAirdropStep(PlayerDataCenter& store) const;

  // The drone's offset from the screen centre after the given seconds of flight: in from the
  // left, one swing back and forth, out to the left again.
  static float DroneXAt(float elapsedSeconds, float halfScreenWidth);

  std::int32_t AirdropStep = 0;
  double LastAirdropTime = 0.0;
  float BaseReward = 0.0f;
  std::int32_t Multiplier = 0;
  float DroneX = 0.0f;
  bool IsAirdropActive = false;
  float FlightSecondsLeft = 0.0f;

  bool HasLaunchTimer() const { return m_LaunchTimer != nullptr; }

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  bool CanAirdrop();
  void StartAirdropTimer();
  void BeginFlight();
  void RollBaseReward();
  void StartFlight();
  void LoadAirdropStep();

  std::shared_ptr<core::GameTimer> m_LaunchTimer;
  // The flight runs as a 44 s game-time timer whose updates place the drone.
  std::shared_ptr<core::GameTimer> m_FlightTween;
};

}  // namespace sniper::data
