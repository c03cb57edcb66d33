/*
 * Runs a level attempt as a state machine and keeps the level tables, reward figures and win and
 * fail counters around it. OnLoad fills the tables; LoadLevel creates a run and enters Loading,
 * and the loaded scene leads to Prepare. An area then goes through ProcessingArea,
 * WaitingOpenScope, OpenShootCam and Normal, until a win, a fail or a time-out sets Gameover. Play
 * requests that do not fit the current state are turned down. Changes during play go through
 * SetLevelState, which announces them as events; OnInit and OnUnload reset the state directly.
 */
#include "data/level/LevelDataModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/events/GameEvents.h"
#include "core/ids/EntityTypeId.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/scene/SceneDataModule.h"
#include "engine/time/WallClock.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/entity/EntityLogic.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"

namespace sniper::data {

using core::LevelResult;
using core::LevelState;

// Without a localization manager the name id itself, as decimal text, stands in for the name.
std::string LevelInfo::GetLevelNameText() const {
  const std::string key = std::to_string(m_Row->NameId());
  const framework::LocalizationManager* localization = core::GameManager::Localization();
  return localization != nullptr ? localization->GetString(key) : key;
}

LevelDataModule::LevelDataModule() = default;

// A run still held is given back here, so the factory must outlive the module.
LevelDataModule::~LevelDataModule() { ReleaseRun(); }

void LevelDataModule::OnInit() {
  m_CurrentState = LevelState::None;
  m_RunningLevelId = kNoLevelId;
}

// The override wins over the preferences module's store. The result can be null; callers then work
// with defaults, such as level 1 in GetCurrentLevelId.
PlayerDataCenter* LevelDataModule::Store() const {
  if (m_StoreOverride != nullptr) {
    return m_StoreOverride;
  }
  if (DataComponent* modules = Services().dataModules) {
    if (GamePrefsDataModule* prefs = modules->TryGetData<GamePrefsDataModule>()) {
      return prefs->Store();
    }
  }
  return nullptr;
}

const ILevelSceneCatalog* LevelDataModule::Scenes() const {
  if (m_Scenes != nullptr) {
    return m_Scenes;
  }
  DataComponent* modules = Services().dataModules;
  return modules != nullptr ? modules->TryGetData<SceneDataModule>() : nullptr;
}

// Without an event bus nobody takes the event over, so it goes back to the reference pool here.
// Callers give it up in both cases.
void LevelDataModule::FireEvent(framework::GameEventArgs* e) {
  if (Services().event != nullptr) {
    Services().event->Fire(this, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

// Returns false in every case, so a request can log and leave in one statement.
bool LevelDataModule::Refuse(const char* request) const {
  if (!IsLevelRunning()) {
    core::GameLog::Error("LevelDataModule: {} refused: no level is running", request);
  } else {
    core::GameLog::Error("LevelDataModule: {} refused in state {}", request, core::ToString(m_CurrentState));
  }
  return false;
}

// The event carries the running level's info, so LoadLevel sets m_RunningLevelId before its first
// state change and ExitLevel clears it after its last. The new state is stored before the event
// goes out. Setting the state it already has fires nothing.
void LevelDataModule::SetLevelState(LevelState newState) {
  if (newState == m_CurrentState) {
    return;
  }
  const LevelInfo* info = GetLevelInfo(m_RunningLevelId);
  if (info == nullptr) {
    core::GameLog::Error("LevelDataModule: no level info for running level {}; the state stays {}",
                         m_RunningLevelId, core::ToString(m_CurrentState));
    return;
  }
  const LevelState oldState = m_CurrentState;
  m_CurrentState = newState;
  FireEvent(core::LevelStateChangedEventArgs::Create(info, oldState, newState));
}

void LevelDataModule::ReleaseRun() {
  if (m_CurrentRun != nullptr) {
    ILevelRun* run = m_CurrentRun;
    // Cleared before the factory gets the run, so code called from the release no longer finds it
    // here.
    m_CurrentRun = nullptr;
    if (m_RunFactory != nullptr) {
      m_RunFactory->ReleaseRun(*run);
    }
  }
}

bool LevelDataModule::LoadCurrentLevel() { return LoadLevel(GetCurrentLevelId(), "LoadCurrentLevel"); }

// The checks come before any change, so a refused request leaves the running level as it was. Ids
// above the highest row are accepted, because GetLevelInfo falls back to that row: with 50 as the
// highest id, level 73 plays row 50 while m_RunningLevelId is 73.
bool LevelDataModule::LoadLevel(std::int32_t levelId, const char* request) {
  if (m_CurrentState == LevelState::Loading) {
    core::GameLog::Error("LevelDataModule: {} refused in state Loading", request);
    return false;
  }
  if (levelId < 1) {
    core::GameLog::Error("LevelDataModule: {} refused: level id {} is below 1", request, levelId);
    return false;
  }
  const LevelInfo* info = GetLevelInfo(levelId);
  if (info == nullptr) {
    core::GameLog::Error("LevelDataModule: {} refused: there is no level info for level {}", request, levelId);
    return false;
  }
  m_RunningLevelId = levelId;
  // The old run must go back before StartLevel overwrites the pointer, or the factory would never
  // get it.
  ReleaseRun();
  StartLevel(*info);
  m_LevelStartTime = core::GameUtility::GetTimestampSeconds();
  return true;
}

void LevelDataModule::StartLevel(const LevelInfo& info) {
  m_CurrentRun = m_RunFactory != nullptr ? m_RunFactory->CreateRun(info) : nullptr;
  // With 10 default bullets and 5 revive bullets, m_ExtraBullets makes the level start with 15.
  // FinishLevel takes the flag down.
  m_BulletCount = info.GetDefaultBulletCount() + (m_ExtraBullets ? info.GetReliveBulletCount() : 0);
  m_TimeLimit = info.GetLevelTime();
  m_ElapsedTime = 0.0f;
  m_AreaBattleStarted = false;
  SetLevelState(LevelState::Loading);
  // Sent after Loading is set, because OnSceneLoaded ignores a scene that arrives in another
  // state.
  FireEvent(core::StartLevelRequestEventArgs::Create(&info));
}

void LevelDataModule::OnSceneLoaded(std::int32_t sceneId) {
  if (m_CurrentState != LevelState::Loading) {
    return;
  }
  const LevelInfo* info = GetLevelInfo(m_RunningLevelId);
  // Another scene that finishes loading in the meantime must not start the level.
  if (info != nullptr && info->GetSceneId() == sceneId) {
    SetLevelState(LevelState::Prepare);
  }
}

// Prepare and ReStart lead to the first area; the in-play states are accepted so that a level can
// move on from one area to the next.
bool LevelDataModule::StartAreaProcessing() {
  if (!IsLevelRunning() || (m_CurrentState != LevelState::Prepare && !IsInPlay() &&
                            m_CurrentState != LevelState::ReStart)) {
    return Refuse("StartAreaProcessing");
  }
  // The ready flags must be down again, or the marks for the new area would return early and the
  // scope wait would never begin. This happens before the state event goes out, so a mark made in
  // response to it is not wiped.
  m_AreaReadyA = m_AreaReadyB = m_AreaReadyC = false;
  m_OutOfBullets = false;
  m_IsObjectHitShot = false;
  m_IsShooting = false;
  m_IsOpeningScope = false;
  m_AreaBattleStarted = false;
  SetLevelState(LevelState::ProcessingArea);
  return true;
}

// The three marks may come in any order, and the last one starts the wait for the scope: after B
// and A, the call for C finds the other two up. A repeated mark does nothing, so the transition is
// requested once until StartAreaProcessing clears the flags.
void LevelDataModule::MarkAreaReadyA() {
  if (m_AreaReadyA) {
    return;
  }
  m_AreaReadyA = true;
  if (m_AreaReadyB && m_AreaReadyC) {
    TryEnterWaitingOpenScope();
  }
}

void LevelDataModule::MarkAreaReadyB() {
  if (m_AreaReadyB) {
    return;
  }
  m_AreaReadyB = true;
  if (m_AreaReadyA && m_AreaReadyC) {
    TryEnterWaitingOpenScope();
  }
}

void LevelDataModule::MarkAreaReadyC() {
  if (m_AreaReadyC) {
    return;
  }
  m_AreaReadyC = true;
  if (m_AreaReadyA && m_AreaReadyB) {
    TryEnterWaitingOpenScope();
  }
}

bool LevelDataModule::TryEnterWaitingOpenScope() {
  if (!IsLevelRunning() || m_CurrentState != LevelState::ProcessingArea) {
    return Refuse("TryEnterWaitingOpenScope");
  }
  SetLevelState(LevelState::WaitingOpenScope);
  return true;
}

bool LevelDataModule::OpenScope() {
  if (!IsLevelRunning() || m_CurrentState != LevelState::WaitingOpenScope) {
    return Refuse("OpenScope");
  }
  m_IsOpeningScope = true;
  SetLevelState(LevelState::OpenShootCam);
  return true;
}

bool LevelDataModule::EnterShooting() {
  if (!IsLevelRunning() || m_CurrentState != LevelState::OpenShootCam) {
    return Refuse("EnterShooting");
  }
  SetLevelState(LevelState::Normal);
  m_IsShooting = true;
  m_IsOpeningScope = false;
  // Stays up until the next area or level start, so the level clock also counts while the scope is
  // closed between shots.
  m_AreaBattleStarted = true;
  return true;
}

bool LevelDataModule::PauseLevel() {
  const bool pausable = m_CurrentState == LevelState::ProcessingArea ||
                        m_CurrentState == LevelState::WaitingOpenScope ||
                        m_CurrentState == LevelState::OpenShootCam || m_CurrentState == LevelState::Normal;
  if (!IsLevelRunning() || !pausable) {
    return Refuse("PauseLevel");
  }
  // Must be stored before SetLevelState overwrites m_CurrentState. Pause is not a pausable state,
  // so a second pause cannot replace the remembered state with Pause itself.
  m_PausedFromState = m_CurrentState;
  SetLevelState(LevelState::Pause);
  return true;
}

bool LevelDataModule::ResumeLevel() {
  if (!IsLevelRunning() || m_CurrentState != LevelState::Pause) {
    return Refuse("ResumeLevel");
  }
  SetLevelState(m_PausedFromState);
  return true;
}

void LevelDataModule::FireFinished(LevelResult result) {
  std::optional<int> userData;
  if (result == LevelResult::Fail) {
    userData = 0;
  }
  FireEvent(core::LevelFinishedEventArgs::Create(result, userData));
}

bool LevelDataModule::IsInPlay() const {
  // After a shot the battle screen returns the level to waiting for the scope while a bullet or a
  // chained blast may still land: its kill must still be able to end the area or the level.
  return m_CurrentState == LevelState::Normal || m_CurrentState == LevelState::WaitingOpenScope;
}

bool LevelDataModule::ReturnToWaitingOpenScope() {
  if (!IsLevelRunning() || m_CurrentState != LevelState::Normal) {
    return Refuse("ReturnToWaitingOpenScope");
  }
  SetLevelState(LevelState::WaitingOpenScope);
  return true;
}

bool LevelDataModule::WinLevel() {
  // A win reported again after the level has ended is dropped without an error line and is not
  // counted twice.
  if (m_CurrentState == LevelState::Gameover) {
    return false;
  }
  if (!IsLevelRunning() || !IsInPlay()) {
    return Refuse("WinLevel");
  }
  // Counted before the state and finish events go out, so their receivers read counters that
  // include this win.
  CountWin();
  SetLevelState(LevelState::Gameover);
  FireFinished(LevelResult::Success);
  m_Outside->AddTaskProgress(kPassLevelTask, 1);
  return true;
}

// True means that play is over for lack of bullets. In the last area an object hit or a finishing
// shot holds the fail back, since the blast may still win the level; in earlier areas that
// exception does not apply.
bool LevelDataModule::CheckOutOfBulletsFail() {
  if (!m_OutOfBullets) {
    return false;
  }
  if (m_CurrentRun != nullptr && m_CurrentRun->IsLastAreaReached() &&
      (m_IsObjectHitShot || m_CurrentRun->GetFinishingShot())) {
    return false;
  }
  // The bullets are gone: the shot ends the level's play even when the fail is refused (the kill
  // camera holds the level paused), so the caller completes no area on it.
  RequestFail();
  return true;
}

bool LevelDataModule::FailLevelNoContinue() {
  // Must be up before RequestFail: FailLevel reads it to skip the continue offer and then takes it
  // down.
  m_NoContinue = true;
  return RequestFail();
}

bool LevelDataModule::RequestFail() {
  if (m_CurrentState == LevelState::Gameover) {
    return false;
  }
  if (!IsLevelRunning() || !IsInPlay()) {
    return Refuse("RequestFail");
  }
  FailLevel();
  return true;
}

void LevelDataModule::FailLevel() {
  FireEvent(core::ShotSequenceEndedEventArgs::Create(true, false));
  // Set before the continue offer, because Revive accepts a level only in Gameover.
  SetLevelState(LevelState::Gameover);
  if (m_NoContinue) {
    m_NoContinue = false;
    FireFinished(LevelResult::Fail);
    return;
  }
  OfferContinueOrFail();
}

// The continue screen needs a revive left, no time limit and enough progress; otherwise the fail
// is final. Without a store one revive is assumed and nothing is deducted.
void LevelDataModule::OfferContinueOrFail() {
  PlayerDataCenter* store = Store();
  const int reviveCount = store != nullptr ? store->GetReviveCountOrOne() : 1;
  const float ratio = m_CurrentRun != nullptr ? m_CurrentRun->GetProgressRatio() : 0.0f;
  if (reviveCount >= 1 && !HasTimeLimit() && ratio >= kContinueProgressRatio) {
    m_Outside->OpenScreen(core::UIFormId::UIContinueForm);
    if (store != nullptr) {
      // The revive is spent when the screen opens: a count of 2 drops to 1 here. This path fires
      // no finish event, since the level may still go on through Revive.
      store->SetReviveCount(reviveCount - 1);
    }
    return;
  }
  FireFinished(LevelResult::Fail);
}

bool LevelDataModule::IsLevelClockRunning() const {
  // The clock runs over the area's whole battle: from the scope's first opening in the area, with
  // the scope up and in the waits while it is closed and reopened (after a kill camera the battle
  // screen closes it and waits for the next press).
  switch (m_CurrentState) {
    case LevelState::Normal:
      return true;
    case LevelState::WaitingOpenScope:
    case LevelState::OpenShootCam:
      return m_AreaBattleStarted;
    default:
      return false;
  }
}

void LevelDataModule::TickLevelTimer(float seconds) {
  // A level without a limit has no clock to run out, whatever the caller does.
  if (!IsLevelClockRunning() || !HasTimeLimit()) {
    return;
  }
  // With a limit of 60, an elapsed 59.9 and a tick of 0.2 give 60.1. In Normal or WaitingOpenScope
  // the level ends now; in OpenShootCam it ends on the first tick after EnterShooting.
  m_ElapsedTime += seconds;
  // While the scope reopens the time-out waits for "Normal", a moment later.
  if (m_ElapsedTime >= m_TimeLimit && IsInPlay()) {
    RequestTimeOut();
  }
}

// Fails the level directly, without going through FailLevel: a level with a time limit gets no
// continue offer there either.
bool LevelDataModule::RequestTimeOut() {
  if (m_CurrentState == LevelState::Gameover) {
    return false;
  }
  if (!IsLevelRunning() || !IsInPlay()) {
    return Refuse("RequestTimeOut");
  }
  SetLevelState(LevelState::Gameover);
  FireFinished(LevelResult::Fail);
  return true;
}

bool LevelDataModule::Revive() {
  if (!IsLevelRunning() || m_CurrentState != LevelState::Gameover) {
    return Refuse("Revive");
  }
  // Left up, this flag would make the next CheckOutOfBulletsFail end the revived level again.
  m_OutOfBullets = false;
  const LevelInfo* info = GetLevelInfo(m_RunningLevelId);
  // The count is replaced, not raised: with 3 bullets left and a revive amount of 5, play goes on
  // with 5.
  m_BulletCount = info != nullptr ? info->GetReliveBulletCount() : 0;
  FireEvent(core::BulletCountChangedEventArgs::Create(m_BulletCount, true));
  m_ReviveSoundId = m_Outside->PlayWorldSound(core::SoundId::Reload_fire);
  SetLevelState(LevelState::ReLive);
  if (m_CurrentRun != nullptr) {
    m_CurrentRun->SetRevived(true);
  }
  return true;
}

bool LevelDataModule::ContinueAfterRevive() {
  if (!IsLevelRunning() || m_CurrentState != LevelState::ReLive) {
    return Refuse("ContinueAfterRevive");
  }
  // A blast from the last shot may still finish the level, so play resumes in Normal instead of
  // waiting for the scope. Both are in-play states, in which WinLevel is accepted.
  const bool blast = m_CurrentRun != nullptr && m_CurrentRun->GetFinishingShot();
  SetLevelState(blast ? LevelState::Normal : LevelState::WaitingOpenScope);
  m_Outside->AddTaskProgress(kResurgenceTask, 1);
  return true;
}

void LevelDataModule::RestartLevel() {
  if (!IsLevelRunning()) {
    return;
  }
  LoadLevel(GetCurrentLevelId(), "RestartLevel");
  if (m_CurrentRun != nullptr) {
    m_CurrentRun->ResetProgress();
  }
  m_ElapsedTime = 0.0f;
  // In ReStart a loaded scene no longer leads to Prepare; StartAreaProcessing takes the level on
  // from here.
  SetLevelState(LevelState::ReStart);
}

// The order matters: the props are reset while the run still exists, and Exit is set while the
// level id is still known, because SetLevelState looks up the event's level info with it.
void LevelDataModule::ExitLevel() {
  if (!IsLevelRunning()) {
    return;
  }
  if (m_CurrentRun != nullptr) {
    m_CurrentRun->ResetSceneProps();
  }
  ReleaseRun();
  SetLevelState(LevelState::Exit);
  m_RunningLevelId = kNoLevelId;
  if (DataComponent* modules = Services().dataModules) {
    if (TargetDataModule* targets = modules->TryGetData<TargetDataModule>()) {
      targets->ClearTargetHitTips();
    }
  }
  if (m_Outside->GetInterstitialMode() == 2) {
    m_Outside->ShowInterstitialAfterLevel();
  }
}

// Books the result of an attempt: progress, fail counter, duration and reports. It neither changes
// the state nor releases the run; ExitLevel or the next load does that.
void LevelDataModule::FinishLevel(bool success) {
  m_ExtraBullets = false;
  // Read before the progress moves on, because RecordLevelTime below still needs the old value.
  const std::int32_t savedLevel = GetCurrentLevelId();
  if (success) {
    RecordLevelDuration();
    if (IsLevelRunning()) {
      // A replay of an earlier level keeps the furthest level reached.
      if (PlayerDataCenter* store = Store()) {
        // With 12 saved, winning a replay of 5 gives max(12, 6) and keeps 12; winning 12 saves 13.
        store->SetLevelProgress(std::max(savedLevel, m_RunningLevelId + 1));
      }
    } else {
      core::GameLog::Error("LevelDataModule: FinishLevel(true) with no level running; the progress stays {}",
                           savedLevel);
    }
  } else {
    // WinLevel counts wins itself, so only the failure is counted here.
    CountFailure();
  }
  m_BattleDuration = core::GameUtility::GetTimestampSeconds() - m_LevelStartTime;
  m_Outside->ReportEndBattle(success);
  // The spans come from the run, so FinishLevel has to be called before ExitLevel releases it;
  // without a run the list is empty.
  const std::vector<double> aimSpans = m_CurrentRun != nullptr ? m_CurrentRun->GetSpanSeconds() : std::vector<double>{};
  m_Outside->RecordLevelTime(savedLevel, aimSpans, m_BattleDuration);
  m_Outside->ClearTargetQueues();
}

// Clears the second target queue; the duration itself is worked out in FinishLevel.
void LevelDataModule::RecordLevelDuration() { m_Outside->ClearSecondTargetQueue(); }

// Going from 1 to 0 only raises m_OutOfBullets. The fail is left to CheckOutOfBulletsFail, as the
// last bullet may still hit.
void LevelDataModule::ConsumeBullet() {
  m_BulletCount -= 1;
  if (m_BulletCount <= 0) {
    m_BulletCount = 0;
    m_OutOfBullets = true;
  }
  FireEvent(core::BulletCountChangedEventArgs::Create(m_BulletCount, false));
}

void LevelDataModule::DetonateSceneProps() {
  if (m_CurrentRun != nullptr) {
    m_CurrentRun->DetonateSceneProps();
  }
}

// This is the saved progress, not the running level. Winning the last level moves it one past the
// highest row, so use GetPlayableLevelId where a row must exist: with 50 levels and progress 51
// that gives 50.
std::int32_t LevelDataModule::GetCurrentLevelId() const {
  const PlayerDataCenter* store = Store();
  return store != nullptr ? store->GetLevelProgressWithSkip() : 1;
}

std::int32_t LevelDataModule::GetPlayableLevelId() const { return std::min(m_MaxLevelId, GetCurrentLevelId()); }

// An unknown id gets the highest level instead of null, so a result does not prove that the id has
// a row. GetCurrentSceneAreaId searches the map itself for that reason. The pointers become
// invalid when OnLoad or OnUnload clears the map.
const LevelInfo* LevelDataModule::GetLevelInfo(std::int32_t levelId) const {
  if (const auto it = m_LevelInfos.find(levelId); it != m_LevelInfos.end()) {
    return &it->second;
  }
  const auto last = m_LevelInfos.find(m_MaxLevelId);
  return last != m_LevelInfos.end() ? &last->second : nullptr;
}

const LevelInfo* LevelDataModule::GetCurrentLevelInfo() const { return GetLevelInfo(GetPlayableLevelId()); }

std::int32_t LevelDataModule::GetCurrentSceneAreaId() const {
  const std::int32_t id = GetPlayableLevelId();
  const auto it = m_LevelInfos.find(id);
  if (it == m_LevelInfos.end()) {
    core::GameLog::Error("LevelDataModule: no level info for level {}; scene area 0", id);
    return 0;
  }
  return it->second.GetSceneAreaId();
}

std::int32_t LevelDataModule::GetLayoutNumber(std::int32_t levelId) const {
  // Layout numbers run from 1 to 10 and repeat every ten levels: level 10 gives 10, level 11 gives
  // 1 and level 23 gives 3. Levels past the highest share its number.
  return ((std::min(levelId, m_MaxLevelId) - 1) % 10) + 1;
}

// Zero can mean a layout without pass targets or missing level or scene data; GetTargetReward pays
// nothing in both cases.
int LevelDataModule::GetPassTargetCount(std::int32_t levelId) const {
  const LevelInfo* info = GetLevelInfo(levelId);
  const ILevelSceneCatalog* scenes = Scenes();
  if (info == nullptr || scenes == nullptr) {
    return 0;
  }
  return scenes->CountPassTargets(info->GetSceneId(), GetLayoutNumber(levelId));
}

// Looks for the exact id, without the fallback of GetLevelInfo, so a level past the last reward
// row pays 0.
double LevelDataModule::GetFirstWinGold(std::int32_t levelId) const {
  const auto it = m_RewardInfos.find(levelId);
  if (it == m_RewardInfos.end()) {
    core::GameLog::Error("LevelDataModule: no level reward row for level {}", levelId);
    return 0.0;
  }
  return static_cast<double>(it->second.GetFirstWinGold());
}

double LevelDataModule::GetTargetReward(std::int32_t levelId) const {
  const int passTargets = GetPassTargetCount(levelId);
  if (passTargets <= 0) {
    // A layout without pass targets pays nothing per target rather than an infinite amount.
    return 0.0;
  }
  // The hero value is a fraction added on top: 300 gold over 3 targets gives 100 each, and a value
  // of 0.2 makes it 120.
  const double perTarget = GetFirstWinGold(levelId) / static_cast<double>(passTargets);
  return perTarget + perTarget * m_Outside->GetHeroRewardValue();
}

bool LevelDataModule::HasReachedLevelCap() const {
  // Equality counts: with a gate value of 20 the cap is reached at level 20 itself.
  return m_Outside->GetLevelGateValue() <= static_cast<float>(GetCurrentLevelId());
}

void LevelDataModule::PlayObstacleHitEffect(SurfaceKind kind, const glm::vec3& worldPosition) {
  const auto it = m_Obstacles.find(kind);
  if (it == m_Obstacles.end()) {
    core::GameLog::Error("LevelDataModule: no hit-obstacle row for surface {}", ToString(kind));
    return;
  }
  const HitObstacleRow& row = *it->second;
  core::EntityTypeId effect = core::EntityTypeId::None;
  // Effect and sound are handled separately: an unknown effect name costs an error line, but the
  // sound below still plays.
  if (!core::FromName(row.HitEffect(), effect)) {
    core::GameLog::Error("LevelDataModule: hit effect '{}' of surface {} is no entity type", row.HitEffect(),
                         ToString(kind));
  } else {
    const std::type_info* logic = m_Outside->GetHitEffectLogicType();
    FireEvent(core::ShowEntityRequestEventArgs::Create(static_cast<int>(effect),
                                                       logic != nullptr ? logic : &typeid(framework::EntityLogic),
                                                       nullptr, core::EntityShowData::Create(worldPosition)));
  }
  core::SoundId sound = core::SoundId::None;
  if (!core::FromName(row.HitAudio(), sound)) {
    core::GameLog::Error("LevelDataModule: hit sound '{}' of surface {} is no sound", row.HitAudio(), ToString(kind));
    return;
  }
  m_Outside->PlayWorldSound(sound);
}

std::optional<std::int64_t> LevelDataModule::LocalDayNow() const {
  if (Services().clock == nullptr) {
    return std::nullopt;
  }
  const std::int64_t local = Services().clock->LocalEpochSeconds();
  // Integer division rounds toward zero, so negative times are shifted to round down: -1 gives (-1
  // - 86399) / 86400 = -1, the day before day 0.
  return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}

// Must run before a counter goes up; otherwise the first win of a new day would join the old day's
// total and be cleared with it. The consecutive counts carry on across days.
void LevelDataModule::RollDayCounters() {
  const std::optional<std::int64_t> today = LocalDayNow();
  if (!today.has_value()) {
    return;
  }
  if (m_CounterDay.has_value() && *m_CounterDay != *today) {
    ResetDayCounters();
  }
  m_CounterDay = today;
}

void LevelDataModule::CountWin() {
  RollDayCounters();
  m_ConsecutiveFailCount = 0;
  ++m_ConsecutiveWinCount;
  ++m_TodayWinCount;
}

void LevelDataModule::CountFailure() {
  RollDayCounters();
  ++m_ConsecutiveFailCount;
  m_ConsecutiveWinCount = 0;
  ++m_TodayFailCount;
}

void LevelDataModule::ResetDayCounters() {
  m_TodayWinCount = 0;
  m_TodayFailCount = 0;
}

// The pairing of counters and store values must match the reads in OnLoad, or a reload would swap
// the counters.
void LevelDataModule::SaveCounters(PlayerDataCenter& store) const {
  store.SetLevelValueD(m_ConsecutiveWinCount);
  store.SetLevelValueC(m_ConsecutiveFailCount);
  store.SetLevelValueB(m_TodayWinCount);
  store.SetLevelValueA(m_TodayFailCount);
}

// The level and reward tables are required, and loading throws without them. The hit-obstacle
// table is optional and costs only an error line.
void LevelDataModule::OnLoad() {
  m_MaxLevelId = 0;
  framework::DataTableManager* tables = core::GameManager::DataTable();
  const framework::DataTable<LevelRow>* levels = tables != nullptr ? tables->GetDataTable<LevelRow>() : nullptr;
  if (levels == nullptr) {
    throw std::runtime_error("LevelDataModule: the level table (LevelRow) is not loaded");
  }
  m_LevelInfos.clear();
  for (const LevelRow& row : *levels) {
    const ILevelSceneCatalog* scenes = Scenes();
    const SceneInfo* scene = scenes != nullptr ? scenes->FindSceneInfo(row.SceneId()) : nullptr;
    // A duplicate level id stops loading, whereas a repeated reward id below simply takes the
    // later row.
    if (!m_LevelInfos.emplace(row.Id(), LevelInfo(row, scene)).second) {
      throw std::runtime_error("LevelDataModule: level id " + std::to_string(row.Id()) + " appears twice");
    }
    m_MaxLevelId = std::max(m_MaxLevelId, row.Id());
  }
  const framework::DataTable<LevelRewardRow>* rewards = tables->GetDataTable<LevelRewardRow>();
  if (rewards == nullptr) {
    throw std::runtime_error("LevelDataModule: the level reward table (LevelRewardRow) is not loaded");
  }
  m_RewardInfos.clear();
  for (const LevelRewardRow& row : *rewards) {
    m_RewardInfos.insert_or_assign(row.Id(), LevelRewardInfo(row));
  }
  if (Services().event != nullptr) {
    Subscribe(core::SceneLoadedEventArgs::EventId(), [this](const void*, const framework::GameEventArgs& e) {
      OnSceneLoaded(static_cast<const core::SceneLoadedEventArgs&>(e).GetSceneId());
    });
  }
  if (const PlayerDataCenter* store = Store()) {
    m_ConsecutiveWinCount = store->GetLevelValueD();
    m_ConsecutiveFailCount = store->GetLevelValueC();
    m_TodayWinCount = store->GetLevelValueB();
    m_TodayFailCount = store->GetLevelValueA();
  }
  m_CounterDay = LocalDayNow();
  m_Obstacles.clear();
  if (const auto* obstacles = tables->GetDataTable<HitObstacleRow>()) {
    for (const HitObstacleRow& row : *obstacles) {
      SurfaceKind kind = SurfaceKind::None;
      if (!FromName(row.ObsType(), kind)) {
        core::GameLog::Error("LevelDataModule: hit-obstacle row {} names no surface kind: '{}'", row.Id(),
                             row.ObsType());
        continue;
      }
      // Stores a pointer to the table's own row, so the hit-obstacle table must stay loaded while
      // this map is used.
      m_Obstacles.insert_or_assign(kind, &row);
    }
  } else {
    core::GameLog::Error("LevelDataModule: the hit-obstacle table is not loaded; bullets hit surfaces silently");
  }
  if (DataComponent* modules = Services().dataModules) {
    if (GamePrefsDataModule* prefs = modules->TryGetData<GamePrefsDataModule>()) {
      // The writer captures this module, so OnUnload has to remove it.
      prefs->Writers().Set(ProgressWriterSlot::LevelCounters, [this](PlayerDataCenter& store) { SaveCounters(store); });
    }
  }
}

void LevelDataModule::OnUnload() {
  if (DataComponent* modules = Services().dataModules) {
    if (GamePrefsDataModule* prefs = modules->TryGetData<GamePrefsDataModule>()) {
      prefs->Writers().Remove(ProgressWriterSlot::LevelCounters);
    }
  }
  if (framework::DataTableManager* tables = core::GameManager::DataTable()) {
    tables->DestroyDataTable<LevelRow>();
  }
  m_LevelInfos.clear();
  ReleaseRun();
  // Set directly, because SetLevelState would find no level info after the clear and keep the old
  // state.
  m_CurrentState = LevelState::None;
  m_RunningLevelId = kNoLevelId;
}

const char* ToString(SurfaceKind value) {
  switch (value) {
    case SurfaceKind::None:
      return "None";
    case SurfaceKind::Wood:
      return "Wood";
    case SurfaceKind::Stone:
      return "Stone";
    case SurfaceKind::Iron:
      return "Iron";
    case SurfaceKind::Water:
      return "Water";
  }
  return "Unknown";
}

// Compares with ToString, so both directions share one set of names. A new kind must join this
// list too, or its name is not found. Matching is case-sensitive, and a failed search leaves the
// output unchanged.
bool FromName(std::string_view name, SurfaceKind& out) {
  for (SurfaceKind kind : {SurfaceKind::None, SurfaceKind::Wood, SurfaceKind::Stone, SurfaceKind::Iron,
                           SurfaceKind::Water}) {
    if (name == ToString(kind)) {
      out = kind;
      return true;
    }
  }
  return false;
}

}  // namespace sniper::data
