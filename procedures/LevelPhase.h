#pragma once

#include <optional>
#include <string>

#include "core/events/types/LevelResult.h"
#include "core/events/types/LevelState.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::data {
class LevelDataModule;
}
namespace sniper::engine {
class GameObject;
}
namespace sniper::level {
class ILevelCamera;
class LevelController;
}  // namespace sniper::level

namespace sniper::procedures {

// The phase of a running level. Entering binds the loaded scene's layout to the level's run data,
// opens the coin bar, builds the level controller from the pool, starts it and binds the camera;
// every frame it waits out the shoot camera's opening (0.5 s of real time from a clock at 0),
// delivers a finished level's result, or lets the controller run; it routes the level's events to
// the controller and reacts to pause, restart, revive and exit. Leaving stops the music, saves the
// progress, cancels every game timer, ends and releases the controller and closes the coin bar.
//
// A visit whose entry found no level store, layout, run or camera logs one error there and builds
// no controller; a controller that cannot start (no battle screen, no player entity) reports it.
// Either way the start-up dialog tells the player the level cannot be played and what is
// missing, the loading cover goes, and the phase returns to the menu at its next update, keeping
// the text for HasFatalError() (headless runs end on it). "ReStart" leaves and re-enters this
// phase inside the event's dispatch; "Exit" changes to MenuPhase on the next update, with
// AutoStartNextLevel written first.
class LevelPhase final : public framework::ProcedureBase {
 public:
  static constexpr float ShootCamWait = 0.25f;
  static constexpr float ResultDelay = 0.0f;
  // The scene object that carries the sniper camera rig.
  static constexpr const char* kCameraObjectName = "SniperCamera";

  LevelPhase();
  ~LevelPhase() override;

  const char* Name() const override { return "LevelPhase"; }
  void OnInit(framework::ProcedureManager& owner) override { m_Owner = &owner; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  void OnLevelStateChanged(core::LevelState oldState, core::LevelState newState);
  // The player chose the next level (the result screen's request).
  void SetNextLevelRequested(bool requested) { m_NextLevelRequested = requested; }
  int GetEnterCount() const { return m_EnterCount; }

  // None outside a level, or when the entry stopped early.
  level::ILevelCamera* GetCameraController() const;
  level::LevelController* GetController() const { return m_Controller; }
  bool IsResultPending() const { return m_ResultPending; }
  float GetShootCamClock() const { return m_ShootCamClock; }
  std::optional<int> GetCoinBarSerial() const { return m_CoinBarSerial; }
  bool HasFatalError() const { return !m_FatalError.empty(); }
  const std::string& GetFatalError() const { return m_FatalError; }

 private:
  // False when the entry stopped (its one error is logged).
  bool EnterLevel();
  void ReportUnplayable(const std::string& what);
  void ApplyLighting(engine::GameObject& storeObject);
  void Subscribe();
  void Unsubscribe();

  framework::ProcedureManager* m_Owner = nullptr;
  level::LevelController* m_Controller = nullptr;
  bool m_ExitRequested = false;
  bool m_ResultPending = false;
  float m_ShootCamClock = 0.0f;
  float m_ResultClock = 0.0f;
  core::LevelResult m_PendingResult = core::LevelResult::None;
  data::LevelDataModule* m_LevelData = nullptr;
  bool m_NextLevelRequested = false;
  std::optional<int> m_CoinBarSerial;
  bool m_Subscribed = false;
  int m_EnterCount = 0;
  std::string m_FatalError;
  // What the entry found missing, for the dialog.
  std::string m_FaultWhat;
};

}  // namespace sniper::procedures
