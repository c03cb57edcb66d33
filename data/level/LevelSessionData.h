#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "data/layout/LevelLayoutRecord.h"
#include "data/level/ILevelRun.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::framework {
class GameEventArgs;
}

namespace sniper::data {

class ILevelSceneProps;
class ISceneWatchTower;
class LevelInfo;
class SceneInfo;
class TargetInfo;

// The run state of one level attempt: the level and its layout, the area the shooter is at, the
// counters of the area being prepared and of the whole run, the area timer that ends a cleared
// area's shot sequence, the aim spans, the attention order of the prepared area's targets and
// the watch towers that carry outlines.
//
// Pooled; the level data module owns the current run (through LevelSessionFactory) from the
// level start until the next start or the exit; the level phase gives it the layout. It lives in
// the data layer because the targets read it as well as the level. Durations come from the frame
// clock's real time, never from the wall clock. Main thread only.
class LevelSessionData final : public framework::IReference, public ILevelRun {
 public:
  static constexpr float AreaTimerPeriod = 1.0f;

  // Takes a run from the pool for the level; the pass-target total comes from the game manager's
  // level data module (0 without one).
  static LevelSessionData* Create(const LevelInfo& level);

  void Clear() override;
  void ResetProgress() override;

  void SetLayout(const LevelLayoutRecord* layout) { Layout = layout; }
  const LevelLayoutRecord* GetLayout() const { return Layout; }
  const LevelInfo* GetLevel() const { return Level; }

  // Areas are found by their id. Without a layout: one error and none.
  const LevelAreaRecord* GetCurrentArea() const;
  // None on the last area.
  const LevelAreaRecord* GetNextArea() const;
  bool IsLastArea() const;
  bool IsStartArea() const;
  // Index + 1, the last-area flag when it is reached, and AreaChangedEventArgs.
  void AdvanceArea();

  // Starts the area timer and prepares the next area's targets; the number of targets spawned.
  int BeginAreaTimer();
  // The next area's spawn events, one per record whose kind has a target row; the number fired
  // (0 on the last area or for an area without records).
  int PrepareNextAreaTargets();
  int SpawnNextAreaTargets();
  int GetAttentionGroupCount() const { return static_cast<int>(m_AttentionIndices.size()); }
  // The position of the row's attention index among the prepared area's, or -1.
  int GetAttentionRank(const TargetInfo& target) const;
  const std::vector<std::int32_t>& GetAttentionIndices() const { return m_AttentionIndices; }

  // Real seconds count; at the period the clock goes back to 0 and the shot sequence ends.
  void TickAreaTimer(float elapsedSeconds, float realElapsedSeconds);
  void FinishAreaShot(bool waitForScreen, bool refocusPlayer);
  bool IsAreaTimerRunning() const { return m_AreaTimerRunning; }
  float GetAreaClock() const { return m_AreaClock; }

  void AddProgress() { ++KilledTotal; }
  // Kills over the level's total as a float division (infinite or NaN with a total of 0).
  float GetProgressRatio() const override;

  // Aim-to-shot spans, stamped in Unix milliseconds of the wall clock.
  void StartSpan();
  void EndSpan();
  std::vector<double> GetSpanSeconds() const override;

  // Towers of the layout's props; the pointers stay valid while the level scene is loaded.
  void CollectTowers();
  void ClearTowerOutlines();
  void SetTowerOutlineMode(int mode);
  void ApplyTowerStateA();
  void ApplyTowerStateB() override;
  const std::vector<ISceneWatchTower*>& GetTowers() const { return m_Towers; }

  // The props component on the layout's m_SceneOriginMgr object; none without one.
  ILevelSceneProps* GetSceneProps() const;
  void DetonateSceneProps() override;
  void ResetSceneProps() override;

  // Reads of the current area (defaults without one) and of the next.
  BlindageType GetBlindageType() const;
  CarrierType GetCarrierType() const;
  PassAreaType GetPassAreaType() const;
  engine::ObjectHandle GetPlayerHidePoint() const;
  engine::ObjectHandle GetVehiclePath() const;
  glm::vec2 GetCameraXLimit() const;
  glm::vec2 GetCameraYLimit() const;
  float GetShootCameraFov() const;
  float GetAimCameraFov() const;
  engine::ObjectHandle GetNextAreaHidePoint() const;
  BlindageType GetNextAreaBlindageType() const;
  engine::ObjectHandle GetStartCameraPath() const;
  const SceneInfo* GetSceneInfo() const;
  int GetReliveBulletCount() const;

  bool IsLastAreaReached() const override { return m_IsLastAreaReached; }
  bool GetFinishingShot() const override { return FinishingShot; }
  void SetRevived(bool revived) override { Revived = revived; }

  const LevelInfo* Level = nullptr;
  const LevelLayoutRecord* Layout = nullptr;
  std::int32_t AreaIndex = 0;
  std::int32_t PassTargetCount = 0;
  std::int32_t TargetCount = 0;
  std::int32_t PassTargetsKilled = 0;
  std::int32_t KilledTotal = 0;
  std::int32_t LevelPassTargetTotal = 0;
  std::int32_t HeadKillCount = 0;
  std::int32_t MultiKillCount = 0;
  bool Revived = false;
  bool FinishingShot = false;
  bool IsFinalKill = false;
  // The current shot plays the kill camera; the result waits the kill-camera delay.
  bool IsKillCamShot = false;
  bool IsSingleAttentionGroup = true;
  double LastAimSeconds = 0.0;

 private:
  struct AimSpan {
    double startMs = 0.0;
    double endMs = 0.0;
    bool closed = false;
  };

  void Fire(framework::GameEventArgs* e);
  static double NowMilliseconds();

  std::vector<std::int32_t> m_AttentionIndices;
  std::vector<ISceneWatchTower*> m_Towers;
  std::vector<AimSpan> m_AimSpans;
  // Set once the run advances to its last area; only Clear resets it.
  bool m_IsLastAreaReached = false;
  float m_AreaClock = 0.0f;
  bool m_AreaTimerRunning = false;
};

// The level data module's maker of runs.
class LevelSessionFactory final : public ILevelRunFactory {
 public:
  ILevelRun* CreateRun(const LevelInfo& level) override;
  // A run this factory did not make is a programming error.
  void ReleaseRun(ILevelRun& run) override;
};

}  // namespace sniper::data
