#pragma once

#include "core/entity/PausableEntity.h"
#include "core/timer/GameTimerComponent.h"
#include "framework/base/AliveCheck.h"
#include "framework/entity/EntityLogic.h"

namespace sniper::level {

// Stand-in for the player entity until the player issue builds it: shown at the start spot from
// its show data; on each player-move request it "moves" to the next area's spot by arriving
// there after kTravelSeconds of real time and firing the area-ready event, the same events the
// real player uses. The level controller shows it under the current hero's entity type.
class StandInPlayerEntity final : public framework::EntityLogic, public core::PausableEntity {
 public:
  static constexpr float kTravelSeconds = 0.5f;
  static constexpr const char* kLogicName = "StandInPlayerEntity";

  void Pause() override;
  void Resume() override;

  bool IsMoving() const { return m_MoveTimer != nullptr && !m_MoveTimer->IsDone(); }
  bool IsPaused() const { return m_Paused; }
  int GetArrivalCount() const { return m_Arrivals; }

 protected:
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  void OnMoveRequest();
  void Arrive();
  void Unsubscribe();

  core::GameTimerPtr m_MoveTimer;
  bool m_Paused = false;
  bool m_Subscribed = false;
  int m_Arrivals = 0;
  std::unique_ptr<framework::LifeToken> m_Life;
};

}  // namespace sniper::level
