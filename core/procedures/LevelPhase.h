#pragma once

#include "core/events/types/LevelState.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will read the level layout from the scene, build the level controller, route the level's
// events to it and drive it every frame. Until then a shell that follows the graph from the
// level-state event (its only subscriber): "ReStart" leaves and re-enters this phase at once;
// "Exit" -> MenuPhase on the next update, with AutoStartNextLevel written first.
class LevelPhase final : public framework::ProcedureBase {
 public:
  const char* Name() const override { return "LevelPhase"; }
  void OnInit(framework::ProcedureManager& owner) override { m_Owner = &owner; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  void OnLevelStateChanged(core::LevelState oldState, core::LevelState newState);
  // The player chose the next level (the result screen's request).
  void SetNextLevelRequested(bool requested) { m_NextLevelRequested = requested; }
  int GetEnterCount() const { return m_EnterCount; }

 private:
  void Subscribe();
  void Unsubscribe();

  framework::ProcedureManager* m_Owner = nullptr;
  bool m_ExitRequested = false;
  bool m_NextLevelRequested = false;
  bool m_Subscribed = false;
  int m_EnterCount = 0;
};

}  // namespace sniper::procedures
