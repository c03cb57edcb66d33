#pragma once

#include "targets/vehicles/PlayerHelicopterEntity.h"

// The three states of the player helicopter's machine, made together by
// PlayerHelicopterEntity::BuildStates. The flight's elapsed time lives as long as its state
// object, one show: a later flight goes on from where the first one ended.
namespace sniper::targets {

// No path to fly: nothing happens, for good.
class PlayerHelicopterIdleState final : public PlayerHelicopterEntity::State {};

// One eased flight along the path; only the heading follows the path. At the end it hovers and
// reports the arrival.
class PlayerHelicopterFlyState final : public PlayerHelicopterEntity::State {
 public:
  float GetElapsed() const { return m_Elapsed; }
  bool IsFlying() const { return m_IsFlying; }

 protected:
  void OnEnter(PlayerHelicopterEntity::Machine& fsm) override;
  void OnUpdate(PlayerHelicopterEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  void Arrive(PlayerHelicopterEntity::Machine& fsm);

  PlayerHelicopterEntity* m_Owner = nullptr;
  float m_Elapsed = 0.0f;
  bool m_IsFlying = false;
};

// Hovers at the path's end until a move request sends it off again.
class PlayerHelicopterHoverState final : public PlayerHelicopterEntity::State {
 protected:
  void OnEnter(PlayerHelicopterEntity::Machine& fsm) override { m_Owner = fsm.Owner(); }
  void OnUpdate(PlayerHelicopterEntity::Machine& fsm, float elapsedSeconds, float realElapsedSeconds) override;

 private:
  PlayerHelicopterEntity* m_Owner = nullptr;
};

}  // namespace sniper::targets
