#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "core/events/types/LevelResult.h"
#include "core/events/types/LevelState.h"
#include "data/level/ILevelRun.h"
#include "data/level/ILevelSceneCatalog.h"
#include "data/level/LevelInfo.h"
#include "data/level/SurfaceKind.h"
#include "data/level/ports/ILevelOutside.h"
#include "data/modules/GameDataModule.h"
#include "data/tables/HitObstacleRow.h"

namespace sniper::data {

class PlayerDataCenter;

// The level being played and the level catalogue.
//
// Running side: which level runs, its state, bullets, clock, the readiness of the area, the
// continue offer, the win, the exit and the end-of-level bookkeeping. Every request checks the
// state; an allowed change fires exactly one LevelStateChangedEventArgs (level, old, new), a
// refused request logs one error and changes nothing, except the refusals that are meant to be
// quiet (a win, fail or time-out once the level is over; a scene that is not the level's;
// restart or exit with no level running).
//
// Catalogue side: level infos by id (an id without a row gives the last level's info), rewards,
// obstacle hit effects and the four result counters.
class LevelDataModule final : public GameDataModule {
 public:
  static constexpr std::int32_t kNoLevelId = -1;
  static constexpr float kContinueProgressRatio = 0.6f;
  static constexpr std::string_view kPassLevelTask = "PassLevelTask";
  static constexpr std::string_view kResurgenceTask = "ResurgenceTask";

  LevelDataModule();
  ~LevelDataModule() override;

  // Wiring. The progress store defaults to the preferences module's and the scene catalogue to the
  // scene data module; the run factory and the outside calls default to none (no run data, no-op
  // calls).
  void SetProgressStore(PlayerDataCenter* store) { m_StoreOverride = store; }
  void SetSceneCatalog(const ILevelSceneCatalog* scenes) { m_Scenes = scenes; }
  void SetRunFactory(ILevelRunFactory* factory) { m_RunFactory = factory; }
  void SetOutside(ILevelOutside* outside) { m_Outside = outside != nullptr ? outside : &m_NoOutside; }
  // Null while nothing is set (for the outside: while the do-nothing one stands in).
  const ILevelOutside* GetOutside() const { return m_Outside != &m_NoOutside ? m_Outside : nullptr; }
  const ILevelRunFactory* GetRunFactory() const { return m_RunFactory; }
  const ILevelSceneCatalog* GetSceneCatalog() const { return m_Scenes; }

  // Requests.
  bool LoadCurrentLevel();
  void OnSceneLoaded(std::int32_t sceneId);
  bool StartAreaProcessing();
  void MarkAreaReadyA();
  void MarkAreaReadyB();
  void MarkAreaReadyC();
  bool TryEnterWaitingOpenScope();
  bool OpenScope();
  bool EnterShooting();
  bool PauseLevel();
  bool ResumeLevel();
  bool WinLevel();
  // From "Normal" back to "WaitingOpenScope" once the scope has closed after a shot, so the next
  // press opens the scope again instead of firing blind.
  bool ReturnToWaitingOpenScope();
  // True when the bullets are used up and no running blast may still end the level: the fail is
  // requested then, and the answer is true also when that request is refused.
  bool CheckOutOfBulletsFail();
  bool FailLevelNoContinue();
  bool RequestFail();
  // Counts while the level clock runs (IsLevelClockRunning); reaching the limit in play times out.
  void TickLevelTimer(float seconds);
  bool RequestTimeOut();
  bool Revive();
  bool ContinueAfterRevive();
  // Loads the saved current level again (after a win that is the next one), resets the run's
  // progress and the clock, and enters "ReStart".
  void RestartLevel();
  void ExitLevel();
  void FinishLevel(bool success);
  void RecordLevelDuration();
  void ConsumeBullet();
  void GrantExtraBullets() { m_ExtraBullets = true; }
  bool HasTimeLimit() const { return m_TimeLimit >= 0.0f; }
  void DetonateSceneProps();

  // The only way the state changes after initialisation.
  void SetLevelState(core::LevelState newState);
  // "Normal", or back to waiting for the scope after a shot: where a kill may still end the area.
  bool IsInPlay() const;
  // "Normal", and the scope's waits between the shots of an area once it has opened in it.
  bool IsLevelClockRunning() const;

  // Queries.
  core::LevelState GetCurrentState() const { return m_CurrentState; }
  core::LevelState GetPausedFromState() const { return m_PausedFromState; }
  int GetBulletCount() const { return m_BulletCount; }
  bool IsOutOfBullets() const { return m_OutOfBullets; }
  float GetElapsedTime() const { return m_ElapsedTime; }
  float GetTimeLimit() const { return m_TimeLimit; }
  bool IsShooting() const { return m_IsShooting; }
  void SetIsShooting(bool shooting) { m_IsShooting = shooting; }
  bool IsOpeningScope() const { return m_IsOpeningScope; }
  bool IsObjectHitShot() const { return m_IsObjectHitShot; }
  void SetIsObjectHitShot(bool hit) { m_IsObjectHitShot = hit; }
  bool HasExtraBullets() const { return m_ExtraBullets; }
  bool IsNoContinue() const { return m_NoContinue; }
  std::optional<int> GetReviveSoundId() const { return m_ReviveSoundId; }
  ILevelRun* GetCurrentRun() const { return m_CurrentRun; }
  std::int32_t GetRunningLevelId() const { return m_RunningLevelId; }
  bool IsLevelRunning() const { return m_RunningLevelId != kNoLevelId; }
  core::LevelResult GetLastResult() const { return m_LastResult; }
  void SetLastResult(core::LevelResult result) { m_LastResult = result; }
  double GetBattleDuration() const { return m_BattleDuration; }
  bool IsAreaReadyA() const { return m_AreaReadyA; }
  bool IsAreaReadyB() const { return m_AreaReadyB; }
  bool IsAreaReadyC() const { return m_AreaReadyC; }

  // Catalogue.
  std::int32_t GetCurrentLevelId() const;
  std::int32_t GetPlayableLevelId() const;
  const LevelInfo* GetLevelInfo(std::int32_t levelId) const;
  const LevelInfo* GetCurrentLevelInfo() const;
  std::int32_t GetCurrentSceneAreaId() const;
  std::int32_t GetLayoutNumber(std::int32_t levelId) const;
  int GetPassTargetCount(std::int32_t levelId) const;
  // 0, with one error, for a level without a reward row.
  double GetFirstWinGold(std::int32_t levelId) const;
  // 0 for a level without pass targets.
  double GetTargetReward(std::int32_t levelId) const;
  double GetTargetRewardScaledA(std::int32_t levelId) const { return GetTargetReward(levelId) * m_HeadKillFactor; }
  double GetTargetRewardScaledB(std::int32_t levelId) const { return GetTargetReward(levelId) * m_MultiKillFactor; }
  double GetPlayableLevelTargetReward() const { return GetTargetReward(GetPlayableLevelId()); }
  double GetLevelCoinUnit() const { return GetFirstWinGold(GetPlayableLevelId()); }
  bool HasReachedLevelCap() const;
  void PlayObstacleHitEffect(SurfaceKind kind, const glm::vec3& worldPosition);
  std::int32_t GetMaxLevelId() const { return m_MaxLevelId; }
  int GetLevelCount() const { return static_cast<int>(m_LevelInfos.size()); }

  // Result counters. Today's counts belong to the local calendar day of the wall clock: the
  // first count on a later day starts them afresh (the 05:00 daily reset also clears them).
  void CountWin();
  void CountFailure();
  void ResetDayCounters();
  void SaveCounters(PlayerDataCenter& store) const;
  int GetConsecutiveFailCount() const { return m_ConsecutiveFailCount; }
  int GetConsecutiveWinCount() const { return m_ConsecutiveWinCount; }
  int GetTodayWinCount() const { return m_TodayWinCount; }
  int GetTodayFailCount() const { return m_TodayFailCount; }

 protected:
  void OnInit() override;
  // Throws std::runtime_error when the level or level reward table is missing.
  void OnLoad() override;
  void OnUnload() override;

 private:
  PlayerDataCenter* Store() const;
  const ILevelSceneCatalog* Scenes() const;
  bool LoadLevel(std::int32_t levelId, const char* request);
  void StartLevel(const LevelInfo& info);
  void ReleaseRun();
  void FailLevel();
  void OfferContinueOrFail();
  void FireFinished(core::LevelResult result);
  void FireEvent(framework::GameEventArgs* e);
  // One error line: "<request> refused: no level is running" or "... in state <state>".
  bool Refuse(const char* request) const;
  std::optional<std::int64_t> LocalDayNow() const;
  void RollDayCounters();

  ILevelOutside m_NoOutside;
  ILevelOutside* m_Outside = &m_NoOutside;
  PlayerDataCenter* m_StoreOverride = nullptr;
  const ILevelSceneCatalog* m_Scenes = nullptr;
  ILevelRunFactory* m_RunFactory = nullptr;

  bool m_AreaReadyA = false;
  bool m_AreaReadyB = false;
  bool m_AreaReadyC = false;
  core::LevelState m_PausedFromState = core::LevelState::None;
  core::LevelState m_CurrentState = core::LevelState::None;
  int m_BulletCount = 0;
  bool m_OutOfBullets = false;
  bool m_IsObjectHitShot = false;
  bool m_ExtraBullets = false;
  float m_ElapsedTime = 0.0f;
  float m_TimeLimit = -1.0f;
  std::optional<int> m_ReviveSoundId;
  bool m_IsShooting = false;
  bool m_IsOpeningScope = false;
  // The scope has opened in the current area (unlike the shoot-camera flag, a return to the
  // overview leaves it set).
  bool m_AreaBattleStarted = false;
  bool m_NoContinue = false;
  double m_LevelStartTime = 0.0;
  double m_BattleDuration = 0.0;
  ILevelRun* m_CurrentRun = nullptr;
  std::int32_t m_RunningLevelId = kNoLevelId;
  core::LevelResult m_LastResult = core::LevelResult::None;

  std::map<SurfaceKind, const HitObstacleRow*> m_Obstacles;
  std::map<std::int32_t, LevelInfo> m_LevelInfos;
  std::unordered_map<std::int32_t, LevelRewardInfo> m_RewardInfos;
  std::int32_t m_MaxLevelId = 0;
  float m_HeadKillFactor = 0.5f;
  float m_MultiKillFactor = 0.5f;
  int m_ConsecutiveFailCount = 0;
  int m_ConsecutiveWinCount = 0;
  int m_TodayWinCount = 0;
  int m_TodayFailCount = 0;
  std::optional<std::int64_t> m_CounterDay;
};

}  // namespace sniper::data
