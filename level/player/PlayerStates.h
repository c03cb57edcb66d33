#pragma once

#include <optional>

#include "level/player/PlayerEntity.h"

// The four states of the shooter's machine. They are one family, only ever made together by
// PlayerEntity::CreateStates, so they share this header. Each state sets its working fields again
// when entered and keeps its owner only from entry to leave.
namespace sniper::level {

class PlayerStateBase : public PlayerEntity::State {
 protected:
  void OnEnter(PlayerEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnLeave(PlayerEntity::Machine& /*fsm*/, bool /*isShutdown*/) override { m_Owner = nullptr; }

  PlayerEntity* m_Owner = nullptr;
};

// Behind cover at the current spot; freezes with the shooting view, sets off on a move request.
class PlayerIdleState final : public PlayerStateBase {
 protected:
  void OnEnter(PlayerEntity::Machine& fsm) override;
  void OnUpdate(PlayerEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
};

// Getting up or down from the cover pose into the travel pose.
class PlayerPoseChangeState final : public PlayerStateBase {
 public:
  static constexpr float kDurationSeconds = 1.0f;
  PlayerPose GetFromPose() const { return m_FromPose; }
  PlayerPose GetToPose() const { return m_ToPose; }

 protected:
  void OnEnter(PlayerEntity::Machine& fsm) override;
  void OnUpdate(PlayerEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  PlayerPose m_FromPose = PlayerPose::None;
  PlayerPose m_ToPose = PlayerPose::None;
  float m_Elapsed = 0.0f;
  float m_Duration = kDurationSeconds;
};

// Running, crouch-running or crawling to the next spot, settling onto it and arriving.
class PlayerRunState final : public PlayerStateBase {
 public:
  static constexpr float kTurnRate = 5.0f;
  static constexpr float kSlideSpeed = 3.0f;
  static constexpr float kSettleUprightSquaredDistance = 5.0f;
  static constexpr float kArriveSquaredDistance = 0.5f;
  static constexpr float kArriveSpeedRatio = 0.01f;

  bool IsSettling() const { return m_Settling; }
  const std::optional<int>& GetRunSound() const { return m_RunSound; }

 protected:
  void OnEnter(PlayerEntity::Machine& fsm) override;
  void OnUpdate(PlayerEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  // A run cut short (the shooter hidden mid-way) stops its looping sound.
  void OnLeave(PlayerEntity::Machine& fsm, bool isShutdown) override;

 private:
  void StopRunSound();
  void SettleUpright(float squaredDistance, float frameSeconds);
  void SettleProne(float squaredDistance, float frameSeconds);
  void TurnToSpot(float frameSeconds);
  float RemainingRatio() const;
  void Arrive(PlayerEntity::Machine& fsm);

  PlayerPose m_EntryTravelPose = PlayerPose::Stand;
  bool m_Settling = false;
  float m_TurnRate = kTurnRate;
  float m_SlideSpeed = kSlideSpeed;
  std::optional<int> m_RunSound;
  bool m_SoundPaused = false;
  float m_StartDistance = 0.0f;
};

// Turning to the spot's direction for a moment after arriving.
class PlayerArriveState final : public PlayerStateBase {
 public:
  static constexpr float kHoldSeconds = 1.25f;
  static constexpr float kTurnRate = 3.0f;

 protected:
  void OnEnter(PlayerEntity::Machine& fsm) override;
  void OnUpdate(PlayerEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(PlayerEntity::Machine& fsm, bool isShutdown) override;

 private:
  void ReturnToIdle(PlayerEntity::Machine& fsm);

  float m_Elapsed = 0.0f;
  float m_HoldTime = kHoldSeconds;
  data::LevelDataModule* m_LevelData = nullptr;
};

}  // namespace sniper::level
