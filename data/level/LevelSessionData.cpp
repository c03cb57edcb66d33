/*
 * Holds the progress of one run through a level: the area being played, the targets counted for
 * it, the kills, the aiming times and the scene's watch towers. Targets are always spawned for the
 * area after the current one, so BeginAreaTimer or PrepareNextAreaTargets has to run before
 * AdvanceArea moves the index. The area timer, once started, ends the shot through FinishAreaShot,
 * which records the duration and tells the rest of the game by events. Layout queries read the
 * current or next area record and fall back to neutral values when there is none. Runs come from a
 * reference pool and go back to it through the factory.
 */
#include "data/level/LevelSessionData.h"

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/level/TargetDataModule.h"
#include "data/level/ports/ILevelSceneProps.h"
#include "data/modules/DataComponent.h"
#include "engine/base/Assert.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"

namespace sniper::data {
namespace {

constexpr const char* kLogPrefix = "LevelSessionData";

// Looked up anew on each call. Null covers both a missing data component and a missing module, so
// callers have to test the result.
template <typename T>
T* FindModule() {
  DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// The layout's spawn records carry the kind of the data layer's record; the event names it
// through its forward declaration of the same record.
const core::TargetSpawnRecord* AsEventRecord(const TargetSpawnRecord& record) {
  // The cast converts and copies nothing: the event is given the address of the layout's own
  // record, and both names must go on meaning the same type.
  return reinterpret_cast<const core::TargetSpawnRecord*>(&record);
}

}  // namespace

// Keeps a pointer to the level info, which must therefore outlive the run. The layout is not set
// here. The level-wide pass target total is fetched once, as the divisor for GetProgressRatio.
LevelSessionData* LevelSessionData::Create(const LevelInfo& level) {
  auto* run = framework::ReferencePool::Acquire<LevelSessionData>();
  run->Level = &level;
  run->PassTargetCount = 0;
  run->TargetCount = 0;
  run->HeadKillCount = 0;
  run->MultiKillCount = 0;
  run->KilledTotal = 0;
  run->Revived = false;
  run->IsFinalKill = false;
  run->m_AimSpans.clear();
  const LevelDataModule* levels = FindModule<LevelDataModule>();
  run->LevelPassTargetTotal = levels != nullptr ? levels->GetPassTargetCount(level.GetId()) : 0;
  return run;
}

// Everything goes back to its start: a pooled run reused for another level must not keep the
// towers of a scene that is gone, nor the last run's clock and counters.
void LevelSessionData::Clear() {
  Level = nullptr;
  Layout = nullptr;
  AreaIndex = 0;
  PassTargetCount = 0;
  TargetCount = 0;
  PassTargetsKilled = 0;
  KilledTotal = 0;
  LevelPassTargetTotal = 0;
  HeadKillCount = 0;
  MultiKillCount = 0;
  Revived = false;
  FinishingShot = false;
  IsFinalKill = false;
  IsKillCamShot = false;
  IsSingleAttentionGroup = true;
  LastAimSeconds = 0.0;
  m_AttentionIndices.clear();
  m_Towers.clear();
  m_AimSpans.clear();
  m_IsLastAreaReached = false;
  m_AreaClock = 0.0f;
  m_AreaTimerRunning = false;
}

// Rewinds to the first area for another try at the same level: level, layout and the level-wide
// target total stay as they are.
void LevelSessionData::ResetProgress() {
  AreaIndex = 0;
  Revived = false;
  m_AimSpans.clear();
  KilledTotal = 0;
}

const LevelAreaRecord* LevelSessionData::GetCurrentArea() const {
  if (Layout == nullptr) {
    core::GameLog::Error("{}: no layout for the current area {}", kLogPrefix, AreaIndex);
    return nullptr;
  }
  return Layout->GetArea(AreaIndex);
}

// A missing layout is logged as an error, while standing in the last area is a normal case and
// gives null quietly.
const LevelAreaRecord* LevelSessionData::GetNextArea() const {
  if (Layout == nullptr) {
    core::GameLog::Error("{}: no layout for the area after {}", kLogPrefix, AreaIndex);
    return nullptr;
  }
  if (IsLastArea()) {
    return nullptr;
  }
  return Layout->GetArea(AreaIndex + 1);
}

// With 3 areas, index 1 gives 2 >= 3, false, and index 2 gives 3 >= 3, true. Adding to the index
// instead of subtracting from the unsigned count keeps a count of 0 from wrapping round, so no
// layout counts as the last area.
bool LevelSessionData::IsLastArea() const {
  const std::size_t count = Layout != nullptr ? Layout->m_ScenesAreaDatas.size() : 0;
  return static_cast<std::size_t>(AreaIndex) + 1 >= count;
}

// Decided by the record's own id, not by AreaIndex; without an area record the answer is false.
bool LevelSessionData::IsStartArea() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr && area->m_AreaId == 0;
}

// The index moves first, so both the last-area test and the event see the new area. Once the flag
// is set, TickAreaTimer does nothing more.
void LevelSessionData::AdvanceArea() {
  AreaIndex += 1;
  if (IsLastArea()) {
    m_IsLastAreaReached = true;
  }
  Fire(core::AreaChangedEventArgs::Create(AreaIndex));
}

// Returns the number of targets spawned for the next area, 0 when there is none.
int LevelSessionData::BeginAreaTimer() {
  m_AreaTimerRunning = true;
  return PrepareNextAreaTargets();
}

int LevelSessionData::PrepareNextAreaTargets() {
  m_AttentionIndices.clear();
  IsSingleAttentionGroup = true;
  if (IsLastArea()) {
    return 0;
  }
  if (TargetDataModule* targets = FindModule<TargetDataModule>()) {
    targets->ResetDrawBags();
  }
  const int spawned = SpawnNextAreaTargets();
  // Sorting turns positions into ranks for GetAttentionRank: targets with indices 3, 1, 3 leave
  // {1, 3}, so index 1 ranks 0 and index 3 ranks 1.
  std::sort(m_AttentionIndices.begin(), m_AttentionIndices.end());
  return spawned;
}

int LevelSessionData::SpawnNextAreaTargets() {
  const LevelAreaRecord* next = GetNextArea();
  if (next == nullptr || next->m_TargetPointDatas.empty()) {
    return 0;
  }
  // The counts restart only once there are records to spawn; an empty next area leaves the
  // previous counts standing. KilledTotal is not touched, as it runs across areas.
  PassTargetsKilled = 0;
  PassTargetCount = 0;
  TargetCount = 0;
  const TargetDataModule* targets = FindModule<TargetDataModule>();
  int fired = 0;
  // Three records, one without a target row and one of the others a pass target, give TargetCount
  // 2, PassTargetCount 1 and a result of 2.
  for (const TargetSpawnRecord& record : next->m_TargetPointDatas) {
    const auto kind = static_cast<std::int32_t>(record.m_EnumTargetType);
    const TargetInfo* info = targets != nullptr ? targets->GetTargetInfo(kind) : nullptr;
    if (info == nullptr) {
      // Counting it would leave the area waiting for a target that can never be shown.
      core::GameLog::Error("{}: area {} names target kind {} without a target row; it is not spawned", kLogPrefix,
                           next->m_AreaId, core::ToString(record.m_EnumTargetType));
      continue;
    }
    if (info->IsPassTarget()) {
      PassTargetCount += 1;
    }
    TargetCount += 1;
    const std::int32_t attention = info->GetRow().AttentionIndex();
    if (std::find(m_AttentionIndices.begin(), m_AttentionIndices.end(), attention) == m_AttentionIndices.end()) {
      m_AttentionIndices.push_back(attention);
    }
    // One index above 1, or one collected tower, is enough to clear the flag for the whole area.
    // Towers count only if CollectTowers ran earlier.
    if (attention > 1 || !m_Towers.empty()) {
      IsSingleAttentionGroup = false;
    }
    Fire(core::SpawnTargetEventArgs::Create(kind, AsEventRecord(record)));
    ++fired;
  }
  return fired;
}

// Gives -1 for an index that no target of the last prepared area had.
int LevelSessionData::GetAttentionRank(const TargetInfo& target) const {
  const std::int32_t attention = target.GetRow().AttentionIndex();
  const auto it = std::find(m_AttentionIndices.begin(), m_AttentionIndices.end(), attention);
  return it == m_AttentionIndices.end() ? -1 : static_cast<int>(it - m_AttentionIndices.begin());
}

// Runs on real elapsed time; the first argument is ignored. Reaching the period ends the shot and
// stops the timer, so it fires once per start, and any time beyond the period is dropped.
void LevelSessionData::TickAreaTimer(float, float realElapsedSeconds) {
  if (!m_AreaTimerRunning || m_IsLastAreaReached) {
    return;
  }
  m_AreaClock += realElapsedSeconds;
  if (m_AreaClock >= AreaTimerPeriod) {
    m_AreaClock = 0.0f;
    FinishAreaShot(true, true);
  }
}

void LevelSessionData::FinishAreaShot(bool waitForScreen, bool refocusPlayer) {
  // The layout is tested first because IsStartArea would log an error without one. No duration is
  // recorded for the start area.
  if (Layout != nullptr && !IsStartArea()) {
    if (LevelDataModule* levels = FindModule<LevelDataModule>()) {
      levels->RecordLevelDuration();
    }
  }
  // The move request goes out ahead of the end-of-sequence event, and only when nothing waits for
  // the screen.
  if (!waitForScreen) {
    Fire(core::PlayerMoveRequestEventArgs::Create());
  }
  Fire(core::ShotSequenceEndedEventArgs::Create(waitForScreen, refocusPlayer));
  m_AreaTimerRunning = false;
}

// The casts keep the fraction: 6 kills of 10 give 0.6, where integer division would give 0.
float LevelSessionData::GetProgressRatio() const {
  return static_cast<float>(KilledTotal) / static_cast<float>(LevelPassTargetTotal);
}

double LevelSessionData::NowMilliseconds() { return core::GameUtility::GetTimestampMilliseconds(); }

// Starting while the last span is still open moves its start instead of adding a span: starts at
// 1000 and 1500 ms and an end at 4000 give one span of 2.5 seconds.
void LevelSessionData::StartSpan() {
  if (m_AimSpans.empty()) {
    m_AimSpans.push_back(AimSpan{});
  }
  if (m_AimSpans.back().closed) {
    m_AimSpans.push_back(AimSpan{NowMilliseconds(), 0.0, false});
  } else {
    m_AimSpans.back().startMs = NowMilliseconds();
  }
}

// Without any span this does nothing, and LastAimSeconds keeps its earlier value.
void LevelSessionData::EndSpan() {
  if (m_AimSpans.empty()) {
    return;
  }
  AimSpan& last = m_AimSpans.back();
  last.endMs = NowMilliseconds();
  last.closed = true;
  LastAimSeconds = (last.endMs - last.startMs) / 1000.0;
}

// One length per span, oldest first. A length is meaningful only after EndSpan, since an open span
// has no end time yet.
std::vector<double> LevelSessionData::GetSpanSeconds() const {
  std::vector<double> seconds;
  seconds.reserve(m_AimSpans.size());
  for (const AimSpan& span : m_AimSpans) {
    seconds.push_back((span.endMs - span.startMs) / 1000.0);
  }
  return seconds;
}

// Null when the layout, its scene object or the props component is absent; callers treat that as a
// scene without props.
ILevelSceneProps* LevelSessionData::GetSceneProps() const {
  if (Layout == nullptr) {
    return nullptr;
  }
  engine::GameObject* object = Layout->m_SceneOriginMgr.Get();
  return object != nullptr ? object->GetComponent<ILevelSceneProps>() : nullptr;
}

// Rebuilds the list from the current scene. The pointers are borrowed, so the list must be
// collected again or cleared before those towers go away.
void LevelSessionData::CollectTowers() {
  m_Towers.clear();
  ILevelSceneProps* props = GetSceneProps();
  if (props == nullptr) {
    return;
  }
  const bool night = Level != nullptr && Level->GetIsNight() > 0;
  for (ISceneWatchTower* tower : props->GetWatchTowers()) {
    if (tower != nullptr && tower->HasOutline()) {
      tower->SetupOutline(night, 0.0f);
      m_Towers.push_back(tower);
    }
  }
}

// Only hides the outlines; the towers stay in the list for later mode and indicator calls.
void LevelSessionData::ClearTowerOutlines() {
  for (auto it = m_Towers.rbegin(); it != m_Towers.rend(); ++it) {
    if ((*it)->HasOutline()) {
      (*it)->SetOutlineShown(false);
    }
  }
}

void LevelSessionData::SetTowerOutlineMode(int mode) {
  for (auto it = m_Towers.rbegin(); it != m_Towers.rend(); ++it) {
    (*it)->SetOutlineMode(mode);
  }
}

void LevelSessionData::ApplyTowerStateA() {
  for (auto it = m_Towers.rbegin(); it != m_Towers.rend(); ++it) {
    (*it)->ShowIndicator();
  }
}

void LevelSessionData::ApplyTowerStateB() {
  for (auto it = m_Towers.rbegin(); it != m_Towers.rend(); ++it) {
    (*it)->HideIndicator();
  }
}

void LevelSessionData::DetonateSceneProps() {
  if (ILevelSceneProps* props = GetSceneProps()) {
    props->DetonateAll();
  }
}

void LevelSessionData::ResetSceneProps() {
  if (ILevelSceneProps* props = GetSceneProps()) {
    props->ResetAll();
  }
}

BlindageType LevelSessionData::GetBlindageType() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_PlayerPointData.m_BlindageType : BlindageType::None;
}

CarrierType LevelSessionData::GetCarrierType() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_PlayerPointData.m_CarrierType : CarrierType::None;
}

PassAreaType LevelSessionData::GetPassAreaType() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_PlayerPointData.m_PassAreaType : PassAreaType::None;
}

engine::ObjectHandle LevelSessionData::GetPlayerHidePoint() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_PlayerPointData.m_PlayerHidePointTransform : engine::ObjectHandle();
}

engine::ObjectHandle LevelSessionData::GetVehiclePath() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_PlayerPointData.VehiclePath : engine::ObjectHandle();
}

// Without an area record the limits fall back to -1 to 1; the field-of-view getters fall back to
// -1, which no real camera angle can be.
glm::vec2 LevelSessionData::GetCameraXLimit() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_LevelCameraSerializeData.m_xLimit : glm::vec2(-1.0f, 1.0f);
}

glm::vec2 LevelSessionData::GetCameraYLimit() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_LevelCameraSerializeData.m_yLimit : glm::vec2(-1.0f, 1.0f);
}

float LevelSessionData::GetShootCameraFov() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_LevelCameraSerializeData.m_ShootCamFov : -1.0f;
}

float LevelSessionData::GetAimCameraFov() const {
  const LevelAreaRecord* area = GetCurrentArea();
  return area != nullptr ? area->m_LevelCameraSerializeData.m_AimCamFov : -1.0f;
}

engine::ObjectHandle LevelSessionData::GetNextAreaHidePoint() const {
  const LevelAreaRecord* next = GetNextArea();
  return next != nullptr ? next->m_PlayerPointData.m_PlayerHidePointTransform : engine::ObjectHandle();
}

BlindageType LevelSessionData::GetNextAreaBlindageType() const {
  const LevelAreaRecord* next = GetNextArea();
  return next != nullptr ? next->m_PlayerPointData.m_BlindageType : BlindageType::None;
}

engine::ObjectHandle LevelSessionData::GetStartCameraPath() const {
  return Layout != nullptr ? Layout->m_StartCameraMovePath : engine::ObjectHandle();
}

const SceneInfo* LevelSessionData::GetSceneInfo() const { return Level != nullptr ? Level->GetSceneInfo() : nullptr; }

int LevelSessionData::GetReliveBulletCount() const { return Level != nullptr ? Level->GetReliveBulletCount() : 0; }

// With no bus to hand the event to, it is returned to the pool here, or it would be lost.
void LevelSessionData::Fire(framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

ILevelRun* LevelSessionFactory::CreateRun(const LevelInfo& level) { return LevelSessionData::Create(level); }

// Takes back only runs made by CreateRun; the cast checks this, because the interface could have
// other implementations. The caller must not use the run afterwards.
void LevelSessionFactory::ReleaseRun(ILevelRun& run) {
  auto* session = dynamic_cast<LevelSessionData*>(&run);
  SNIPER_ASSERT(session != nullptr, "LevelSessionFactory::ReleaseRun: a run it did not make");
  framework::ReferencePool::Release(session);
}

}  // namespace sniper::data
