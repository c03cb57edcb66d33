/*
 * Runs one level from start to teardown: it shows the shooter, brings in each area's targets,
 * ticks the clocks, picks the music and opens the result screen. BeginLevel finds the data modules
 * and starts loads that finish later; the player's arrival prepares the first area, and an area is
 * ready once the registered targets reach the session's count. Late callbacks check Alive(), which
 * turns false when Clear drops the life token. Create comes first, then BeginLevel, which makes
 * the tracker ShowEntity needs; EndLevel takes the scene side down and Clear resets the pooled
 * object.
 */
#include "level/LevelController.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/entity/BattleGunShowData.h"
#include "core/entity/EntityShowTracker.h"
#include "core/entity/PathTargetShowData.h"
#include "core/entity/PausableEntity.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/startup/StartupScreenComponent.h"
#include "core/utility/GameLog.h"
#include "data/level/IRegisteredTarget.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/level/ports/ILevelSceneProps.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/scene/SceneInfo.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/math/MathConventions.h"
#include "engine/render/Projector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/spline/SplinePath.h"
#include "framework/base/BaseComponent.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityLogic.h"
#include "framework/entity/EntityManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "guns/GunShowcaseComponent.h"
#include "level/ILevelCamera.h"
#include "level/LevelEntities.h"
#include "level/camera/KillCamSequence.h"
#include "level/path/SplinePathExtensions.h"
#include "level/player/PlayerEntity.h"
#include "level/ports/ILevelAnalytics.h"
#include "level/ports/LevelPorts.h"
#include "level/props/BlobShadowProjector.h"
#include "targets/TargetableEntity.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/human/IHumanRagdoll.h"

namespace sniper::level {
namespace {

// Gives null without a data component, so the module fields filled from it are tested wherever
// they are used.
template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

void SetGameSpeedToNormal() {
  if (framework::BaseComponent* base = core::GameManager::Base()) {
    framework::GameSpeedControl::SetGameFixPhysicsSpeed(*base, 1.0f);
  }
}

}  // namespace

// The object comes from a pool and may have served an earlier level; Clear has reset its other
// fields, so only these are set here. The session and the camera are kept as plain pointers, not
// owned.
LevelController* LevelController::Create(data::LevelSessionData* session, ILevelCamera* camera) {
  auto* controller = framework::ReferencePool::Acquire<LevelController>();
  controller->m_Session = session;
  controller->m_Camera = camera;
  controller->m_CameraView.SetSession(session);
  // A new token for each use: checks handed out during an earlier use stay false and cannot reach
  // this level.
  controller->m_Life = std::make_unique<framework::LifeToken>();
  return controller;
}

framework::AliveCheck LevelController::Alive() const {
  // Without a token the check answers false from the start, so anything bound to it does nothing.
  return m_Life != nullptr ? m_Life->Watch() : framework::AliveCheck([] { return false; });
}

// Gives null when there are no game timers, which is why the stored timers are tested before
// Cancel. The life check is handed over with the action.
core::GameTimerPtr LevelController::AddTimer(float seconds, core::GameTimer::Action action) {
  core::GameTimerComponent* timers = core::GameManager::Timer();
  if (timers == nullptr) {
    core::GameLog::Error("LevelController: no game timers; a {} s timer is not started", seconds);
    return nullptr;
  }
  return timers->AddTimer(seconds, std::move(action), nullptr, false, false, Alive());
}

void LevelController::BeginLevel() {
  SubscribeAimEvents();
  m_LevelModule = FindModule<data::LevelDataModule>();
  m_PlayerModule = FindModule<data::PlayerDataModule>();
  m_TargetModule = FindModule<data::TargetDataModule>();
  // A tracker left from an earlier BeginLevel is kept; Clear is what releases it.
  if (m_EntityTracker == nullptr) {
    m_EntityTracker = core::EntityShowTracker::Create(this);
  }
  if (auto* prefs = FindModule<data::GamePrefsDataModule>(); prefs != nullptr && prefs->Store() != nullptr) {
    prefs->Store()->ResetReviveCount();
  }

  // Has to follow the module lookup above, because it also empties the target module's register.
  ClearLiveTargets();
  m_HideQueue.clear();
  m_PlayerShowSerial.reset();
  m_BattleFormSeen = false;
  m_Started = false;
  m_StartFaultLogged = false;
  if (m_TargetModule != nullptr) {
    m_TargetModule->RebuildTargetList();
  }
  if (m_LevelModule != nullptr) {
    m_LevelModule->StartAreaProcessing();
  }

  // Without a layout, a hero or a start spot the show serial stays empty, and GetStartFault then
  // does not wait for a player.
  if (m_Session != nullptr && m_Session->GetLayout() != nullptr && m_PlayerModule != nullptr) {
    const data::HeroInfo* hero = m_PlayerModule->GetCurrentHeroInfo();
    engine::GameObject* spot = m_Session->GetPlayerHidePoint().Get();
    if (hero == nullptr || spot == nullptr) {
      core::GameLog::Error("LevelController: no {} for the player entity; the shooter is not shown",
                           hero == nullptr ? "current hero" : "start spot");
    } else {
      const engine::Transform& at = spot->GetTransform();
      // The serial belongs to the request; the entity's own id is stored only in OnPlayerReady,
      // once the shooter can be used.
      m_PlayerShowSerial = ShowEntity(hero->GetEntityId(), GetPlayerLogicType(),
                                      [this](framework::Entity& player) { OnPlayerShown(player); },
                                      core::BattleGunShowData::Create(at.GetPosition(), at.GetRotation()));
    }
  }

  m_RegisteredCount = 0;
  m_RecoveryElapsed = 0.0f;
  m_LastShotTime = 0.0f;
  m_SlowMotionRecovering = false;
  m_ShotCount = 0;

  m_BattleFormId = core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIBattleForm, this);

  // Fetched once and kept. It may be null, in which case the prop and helicopter steps are
  // skipped.
  m_PropRegistry = m_Session != nullptr ? m_Session->GetSceneProps() : nullptr;
  if (m_PropRegistry != nullptr) {
    m_PropRegistry->PrepareAll();
  }
  StartAmbience();
  ports::ILevelAnalytics* analytics = ports::LevelPorts::Analytics();
  if (analytics != nullptr && m_LevelModule != nullptr) {
    analytics->ReportLevelEntry(m_LevelModule->GetCurrentLevelId());
  }
  if (m_Session != nullptr) {
    m_Session->CollectTowers();
  }
}

// Meant to be asked repeatedly while the level loads. It returns the name of the piece that cannot
// come, or an empty string both while loading goes on and after the start, so empty alone does not
// mean started.
std::string LevelController::GetStartFault() {
  if (m_Started) {
    return {};
  }
  // Without a screen manager (bare set-ups) there is no battle screen to wait for.
  framework::ScreenManager* ui = core::GameManager::UI();
  if (ui != nullptr) {
    if (!m_BattleFormId) {
      // Refused: no row in the screen table, or one is open already.
      if (!core::UIHelper::HasForm(ui, core::UIFormId::UIBattleForm)) {
        // The screen table is silent about an id without a row; here it stops the level.
        if (!m_StartFaultLogged) {
          m_StartFaultLogged = true;
          core::GameLog::Error("LevelController: the screen table has no row {} for UIBattleForm; the level has no "
                               "battle screen",
                               static_cast<std::int32_t>(core::UIFormId::UIBattleForm));
        }
        return "the screen table's row of UIBattleForm";
      }
      // The id is empty, yet the screen table has the row: the open was refused because one is
      // there already, and that one counts.
      m_BattleFormSeen = true;
    } else {
      // Once seen, the screen stays seen: closing it later is not reported as a fault.
      m_BattleFormSeen = m_BattleFormSeen || ui->HasUIForm(*m_BattleFormId);
      // Never seen and no longer loading means the load has ended without a screen.
      if (!m_BattleFormSeen && !ui->IsLoadingUIForm(*m_BattleFormId)) {
        return "the battle screen";
      }
    }
  }
  const bool playerShown = m_PlayerEntityId.has_value();
  if (m_PlayerShowSerial && !playerShown && m_EntityTracker != nullptr &&
      !m_EntityTracker->IsPending(*m_PlayerShowSerial)) {
    return "the player's entity file";
  }
  // Once true, it makes later calls return at once. A part that was never requested is not waited
  // for.
  m_Started = (ui == nullptr || m_BattleFormSeen) && (!m_PlayerShowSerial || playerShown);
  return {};
}

// Puts the skin load between the entity's arrival and OnPlayerReady. Without a showcase or a hero
// there is no skin to fetch and the player is ready directly.
void LevelController::OnPlayerShown(framework::Entity& player) {
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  const data::HeroInfo* hero = m_PlayerModule != nullptr ? m_PlayerModule->GetCurrentHeroInfo() : nullptr;
  if (showcase == nullptr || hero == nullptr) {
    OnPlayerReady(player);
    return;
  }
  const std::int32_t heroId = hero->GetHeroId();
  const int playerId = player.GetId();
  // Keeps the player's id instead of the reference, because the entity may be hidden before the
  // texture arrives; it is looked up again then.
  showcase->LoadHeroSkinTexture(heroId, [this, alive = Alive(), showcase, heroId, playerId] {
    framework::EntityManager* entities = alive() ? core::GameManager::Entity() : nullptr;
    framework::Entity* shown = entities != nullptr ? entities->GetEntity(playerId) : nullptr;
    if (shown == nullptr) {
      return;
    }
    // A skin that did not load leaves the shooter in plain cloth; the level goes on.
    if (auto* logic = dynamic_cast<PlayerEntity*>(&shown->GetLogic())) {
      logic->SetSkinTexture(showcase->GetHeroSkinTexture(heroId));
    }
    OnPlayerReady(*shown);
  });
}

void LevelController::OnPlayerReady(framework::Entity& player) {
  // Set before the rest, since LoadKillCam leads to PlayerTransform, which finds the player by
  // this id.
  m_PlayerEntityId = player.GetId();
  if (m_PlayerModule != nullptr) {
    m_PlayerModule->PlayerEntityRef = player.GetId();
  }
  if (m_Camera != nullptr) {
    m_Camera->BeginMoveTo(player.GetTransform());
  }
  // Passes false: the first area only has its targets prepared, while AreaComplete passes true to
  // start the area timer as well.
  PrepareNextArea(false);
  if (m_Session != nullptr) {
    m_Session->FinishAreaShot(false, false);
  }
  LoadKillCam();
  if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
    startup->CompleteProgress(0.1f);
  }
}

// Asks the session to spawn the next area's targets. After the last area there are none, so only
// the timer may start.
void LevelController::PrepareNextArea(bool startTimer) {
  if (m_Session == nullptr) {
    return;
  }
  if (m_Session->IsLastArea()) {
    if (startTimer) {
      m_Session->BeginAreaTimer();
    }
    return;
  }
  // Both calls return how many targets were asked for; starting the timer prepares them too.
  const int spawned = startTimer ? m_Session->BeginAreaTimer() : m_Session->PrepareNextAreaTargets();
  if (spawned == 0) {
    // Nothing will be shown for this area, so nothing would ever report it ready.
    ReportTargetsReady();
  }
}

// Needs a target row, without which nothing is shown; a missing spot only costs the placement. The
// row gives the entity type, and the record the place, path and attack type.
void LevelController::SpawnTarget(core::TargetKind kind, const data::TargetSpawnRecord& record) {
  const data::TargetInfo* row =
      m_TargetModule != nullptr ? m_TargetModule->GetTargetInfo(static_cast<std::int32_t>(kind)) : nullptr;
  if (row == nullptr) {
    core::GameLog::Error("LevelController: no target row for kind {}; the target is not shown", core::ToString(kind));
    return;
  }
  glm::vec3 position{0.0f};
  // The quaternion takes w first, so this is no rotation.
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::GameObject* spot = record.m_TargetPointTransform.Get();
  if (spot != nullptr) {
    position = spot->GetTransform().GetPosition();
    rotation = spot->GetTransform().GetRotation();
  } else {
    core::GameLog::Error("LevelController: a {} target has no spot object; it is shown at the origin",
                         core::ToString(kind));
  }
  engine::SplinePath* patrol = data::LevelLayoutRecord::PathOf(record.TargetPatrolPath);
  // A path with at least one waypoint overrides the spot's rotation with that of the patrol start;
  // an empty path leaves the spot's.
  if (patrol != nullptr && patrol->GetWaypointCount() > 0) {
    rotation = ComputePatrolSpawn(*patrol).rotation;
  }
  const engine::ObjectHandle scopeCamera = m_Camera != nullptr ? m_Camera->GetScopeCameraNode() : engine::ObjectHandle();
  // With a patrol path the show data moves the target to the path's attack position.
  core::PathTargetShowData* showData =
      core::PathTargetShowData::Create(row, position, rotation, scopeCamera, kind, record.IsUseNav,
                                       record.m_TargetPointTransform, record.m_EnumTargetAttackType, patrol);
  // Copied out for the callback, since the record is only a reference and the entity may arrive
  // after this call has returned.
  const engine::ObjectHandle spotHandle = record.m_TargetPointTransform;
  ShowEntity(row->GetEntityId(), typeid(targets::TargetableEntity),
             [this, row, spotHandle](framework::Entity& target) { RegisterTarget(target, row, spotHandle); },
             showData);
}

// Enters a shown target in the live table and in the target module, then checks whether the area
// is complete. An entity that is not a target gets a table entry with a null target pointer.
void LevelController::RegisterTarget(framework::Entity& target, const data::TargetInfo* row,
                                     engine::ObjectHandle spot) {
  auto* registered = dynamic_cast<data::IRegisteredTarget*>(&target.GetLogic());
  const int serialId = target.GetId();
  // A reused id drops its old entry first, so the registration below is the one that stays.
  RemoveLive(serialId);
  if (registered != nullptr && m_TargetModule != nullptr) {
    // The module gets a check along with the target. Targetable entities supply their own; for
    // others it looks the id up again each time and asks whether the logic is available.
    framework::AliveCheck alive;
    if (const auto* targetable = dynamic_cast<const targets::TargetableEntity*>(registered)) {
      alive = targetable->GetAliveCheck();
    } else {
      framework::EntityManager* entities = core::GameManager::Entity();
      alive = [entities, serialId] {
        framework::Entity* shown = entities != nullptr ? entities->GetEntity(serialId) : nullptr;
        return shown != nullptr && shown->GetLogic().IsAvailable();
      };
    }
    m_TargetModule->RegisterTarget(serialId, *registered, std::move(alive));
  } else if (registered == nullptr) {
    core::GameLog::Error("LevelController: entity {} is not a target; it is counted but takes no part", serialId);
  }
  m_LiveTargets.push_back(LiveTarget{serialId, row, spot, registered});
  // Raised even for an entity that is not a target: otherwise the count would never reach
  // TargetCount and the area would never be reported ready.
  m_RegisteredCount += 1;
  // Equality makes this run once per area: with TargetCount 4, the third registration does nothing
  // and the fourth reports. It relies on CheckAreaComplete setting the count back to 0.
  if (m_Session != nullptr && m_RegisteredCount == m_Session->TargetCount) {
    ReportTargetsReady();
    BindShadowToFirstTarget();
    // Needs the full table, because helicopter and riders are found by the spots of live targets.
    AttachHelicopterRiders();
    if (m_Session->AreaIndex == 0 && m_TargetModule != nullptr) {
      m_TargetModule->RebuildTargetList();
    }
  }
}

void LevelController::ReportTargetsReady() {
  if (m_LevelModule != nullptr) {
    m_LevelModule->MarkAreaReadyC();
  }
}

// Takes over showData in every case and returns the tracker's serial, or 0 when refused before
// BeginLevel.
int LevelController::ShowEntity(int entityTypeId, const std::type_info& logicType, core::EntityShownCallback onShown,
                                core::EntityShowData* showData) {
  if (m_EntityTracker == nullptr) {
    core::GameLog::Error("LevelController: ShowEntity of type {} before the level began", entityTypeId);
    // The tracker will not receive the data, so it goes back to the pool here.
    framework::ReferencePool::Release(showData);
    return 0;
  }
  const framework::AliveCheck alive = Alive();
  return m_EntityTracker->ShowEntity(entityTypeId, logicType,
                                     [this, alive, onShown = std::move(onShown)](framework::Entity& shown) {
                                       if (!alive()) {
                                         return;
                                       }
                                       // PauseEntities reaches only entities already shown; one
                                       // that arrives during a pause is stopped here, before its
                                       // own handler runs.
                                       if (m_Paused) {
                                         if (auto* pausable = dynamic_cast<core::PausableEntity*>(&shown.GetLogic())) {
                                           pausable->Pause();
                                         }
                                       }
                                       if (onShown) {
                                         onShown(shown);
                                       }
                                     },
                                     showData);
}

// Does nothing while paused. Otherwise the slow-motion recovery runs first, then the clocks and
// props as the level state allows.
void LevelController::Update(float elapsedSeconds, float realElapsedSeconds) {
  if (m_Paused) {
    return;
  }
  // Uses real time, because the recovery is what changes the game speed, and placed before the
  // null checks so that it runs even without a session or camera.
  UpdateSlowMotionRecovery(realElapsedSeconds);
  if (m_Session == nullptr || m_Camera == nullptr || m_LevelModule == nullptr) {
    return;
  }
  core::LevelState state = m_LevelModule->GetCurrentState();
  // The level's time limit runs over the whole battle, the scope's waits between shots included.
  if (state != core::LevelState::Normal && m_LevelModule->HasTimeLimit() && m_LevelModule->IsLevelClockRunning()) {
    // Outside the Normal state the level clock is all that advances. The return keeps the same
    // frame from being ticked a second time further down.
    m_LevelModule->TickLevelTimer(elapsedSeconds);
    return;
  }
  if (state != core::LevelState::Normal && state != core::LevelState::ProcessingArea) {
    return;
  }
  if (!m_Session->IsLastAreaReached()) {
    m_Session->TickAreaTimer(elapsedSeconds, realElapsedSeconds);
  }
  // Read again because the area timer's tick may have changed the state.
  state = m_LevelModule->GetCurrentState();
  if (state != core::LevelState::ProcessingArea) {
    if (m_LevelModule->HasTimeLimit() && m_LevelModule->IsLevelClockRunning()) {
      m_LevelModule->TickLevelTimer(elapsedSeconds);
    }
    if (m_PropRegistry != nullptr) {
      m_PropRegistry->Tick(elapsedSeconds, realElapsedSeconds);
    }
  }
}

// Hides an entity once. Its id stays in m_HiddenIds until Clear, so later requests for the same id
// are ignored.
void LevelController::HideEntity(int serialId) {
  if (m_EntityTracker == nullptr) {
    return;
  }
  // Dropped from the queue first, so HideQueuedRagdolls does not handle it again.
  std::erase(m_HideQueue, serialId);
  // A second request for an entity already hidden changes nothing and says nothing.
  if (!m_HiddenIds.insert(serialId).second) {
    return;
  }
  m_EntityTracker->HideEntityById(serialId);
}

// Adds an id at most once; the body stays visible until HideQueuedRagdolls takes the queue.
void LevelController::QueueEntityHide(int serialId) {
  if (std::find(m_HideQueue.begin(), m_HideQueue.end(), serialId) == m_HideQueue.end()) {
    m_HideQueue.push_back(serialId);
  }
}

void LevelController::HideQueuedRagdolls() {
  std::vector<int> queue;
  // Swapped out before the loop, because HideEntity erases from m_HideQueue and would otherwise
  // change the list being walked.
  queue.swap(m_HideQueue);
  if (m_EntityTracker == nullptr) {
    return;
  }
  for (int serialId : queue) {
    framework::Entity* entity = m_EntityTracker->GetEntity(serialId);
    auto* human = entity != nullptr ? dynamic_cast<targets::HumanTargetEntity*>(&entity->GetLogic()) : nullptr;
    // Only human targets are handled here; other ids leave the queue with nothing done to them.
    if (human == nullptr) {
      continue;
    }
    if (engine::GameObject* object = entity->GetGameObject()) {
      // The one coordinate is used for x, y and z alike.
      object->GetTransform().SetLocalPosition(glm::vec3(kOutOfSightCoordinate));
    }
    targets::IHumanRagdoll* ragdoll = human->GetRagdoll();
    if (ragdoll == nullptr || !ragdoll->IsRagdolled()) {
      // No fall to blend back from, so no blend end would ever come: out of sight, it goes now.
      HideEntity(serialId);
      continue;
    }
    // Out of sight the body blends back to its animated pose; once it has, the entity goes.
    const framework::AliveCheck alive = Alive();
    // Set before ResetRagdoll starts the blend, so its end finds the handler in place.
    ragdoll->SetBlendEndHandler([this, alive, ragdoll, serialId] {
      ragdoll->ClearBlendEndSubscribers();
      if (alive()) {
        HideEntity(serialId);
      }
    });
    human->ResetRagdoll();
  }
}

// Points the shared blob shadow at a target of the new area, loading it on first use. The request
// flag stays set until Clear, so there is one load per level, even if it fails.
void LevelController::BindShadowToFirstTarget() {
  if (m_Shadow.IsAlive()) {
    FollowFirstTarget();
    return;
  }
  if (m_ShadowRequested) {
    return;
  }
  m_ShadowRequested = true;
  framework::ResourceManager* resources = core::GameManager::Resource();
  if (resources == nullptr) {
    return;
  }
  const framework::AliveCheck alive = Alive();
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, alive](const std::string&, const std::string& text, const std::any&) {
    if (alive()) {
      OnShadowLoaded(text);
    }
  };
  // A shadow that does not load leaves the level without one, and says nothing.
  callbacks.failure = [](const std::string&, const std::string&, const std::any&) {};
  resources->LoadAsset(kShadowAsset, std::move(callbacks));
}

void LevelController::OnShadowLoaded(const std::string& text) {
  engine::Scene* world = core::GameManager::World();
  if (world == nullptr) {
    return;
  }
  const engine::SceneLoadResult result = engine::SceneLoader().LoadText(text, kShadowAsset, *world, nullptr);
  if (!result.ok || result.roots.empty()) {
    return;
  }
  engine::GameObject* object = result.roots.front().Get();
  auto* shadow = object != nullptr ? object->GetComponent<BlobShadowProjector>() : nullptr;
  if (shadow == nullptr) {
    world->Destroy(*object);
    return;
  }
  m_Shadow = result.roots.front();
  // The same component can serve the player; here it has to follow a target.
  shadow->m_ForPlayer = false;
  if (m_Session != nullptr) {
    if (const data::SceneInfo* scene = m_Session->GetSceneInfo()) {
      const std::vector<float>& angles = scene->GetLightAngle();
      // With fewer than three angles the shadow keeps the rotation it was loaded with.
      if (angles.size() >= 3) {
        object->GetTransform().SetRotation(engine::math::FromEuler(glm::vec3(angles[0], angles[1], angles[2])));
      }
    }
  }
  FollowFirstTarget();
}

// Takes the earliest registered target that still has an object. With none, the previous shadow
// target is left as it was.
void LevelController::FollowFirstTarget() {
  engine::GameObject* object = m_Shadow.Get();
  auto* shadow = object != nullptr ? object->GetComponent<BlobShadowProjector>() : nullptr;
  if (shadow == nullptr || m_EntityTracker == nullptr) {
    return;
  }
  for (const LiveTarget& live : m_LiveTargets) {
    framework::Entity* entity = m_EntityTracker->GetEntity(live.serialId);
    if (engine::GameObject* target = entity != nullptr ? entity->GetGameObject() : nullptr) {
      shadow->m_ShadowTarget = target->GetHandle();
      return;
    }
  }
}

// Loads the kill camera once. The flag blocks a second request while one is loading or loaded, and
// the failure paths clear it so that a later call can try again.
void LevelController::LoadKillCam() {
  if (m_KillCamRequested) {
    return;
  }
  m_KillCamRequested = true;
  framework::ResourceManager* resources = core::GameManager::Resource();
  if (resources == nullptr) {
    return;
  }
  const framework::AliveCheck alive = Alive();
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, alive](const std::string&, const std::string& text, const std::any&) {
    if (alive()) {
      OnKillCamLoaded(text);
    }
  };
  callbacks.failure = [this, alive](const std::string& assetName, const std::string& message, const std::any&) {
    if (!alive()) {
      return;
    }
    core::GameLog::Error("LevelController: the kill camera '{}' did not load: {}", assetName, message);
    m_KillCamRequested = false;
  };
  resources->LoadAsset(kKillCamAsset, std::move(callbacks));
}

void LevelController::OnKillCamLoaded(const std::string& text) {
  engine::Scene* world = core::GameManager::World();
  if (world == nullptr) {
    core::GameLog::Error("LevelController: no world for the kill camera '{}'", kKillCamAsset);
    m_KillCamRequested = false;
    return;
  }
  const engine::SceneLoadResult result =
      engine::SceneLoader().LoadText(text, kKillCamAsset, *world, PlayerTransform());
  if (!result.ok || result.roots.empty()) {
    // The loader has logged the file's fault.
    m_KillCamRequested = false;
    return;
  }
  m_KillCam = result.roots.front();
  SetupKillCam();
}

void LevelController::SetupKillCam() {
  // Empty when the object is already gone, and then there is nothing to set up.
  engine::GameObject* object = m_KillCam.Get();
  if (object == nullptr) {
    return;
  }
  KillCamSequence* sequence = object->GetComponent<KillCamSequence>();
  if (sequence == nullptr) {
    core::GameLog::Error("LevelController: '{}' has no {} on its root", kKillCamAsset, KillCamSequence::kTypeName);
    m_KillCamRequested = false;
    return;
  }
  // Position and rotation are cleared relative to the parent, so the rig sits exactly on the
  // player whatever the file held.
  object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (framework::ResourceManager* resources = core::GameManager::Resource()) {
    sequence->EnsureCameraAnimator(
        engine::AnimatorController::LoadFile(resources->AssetRoot() / kKillCamAnimatorAsset));
  }
  // Left inactive once set up, so it takes no part in the scene until it is switched on.
  object->SetActive(false);
}

// Null while the load is still running, after it failed and after Teardown, so callers must test
// it.
KillCamSequence* LevelController::GetKillCam() const {
  engine::GameObject* object = m_KillCam.Get();
  return object != nullptr ? object->GetComponent<KillCamSequence>() : nullptr;
}

// Gives null when the player is not ready yet, is hidden or has a different logic type.
BattleGunModel* LevelController::PlayerBattleGun() const {
  const framework::EntityManager* entities = core::GameManager::Entity();
  const framework::Entity* player =
      entities != nullptr && m_PlayerEntityId ? entities->GetEntity(*m_PlayerEntityId) : nullptr;
  const auto* logic = player != nullptr ? dynamic_cast<const PlayerEntity*>(&player->GetLogic()) : nullptr;
  return logic != nullptr ? logic->GetBattleGun() : nullptr;
}

// Plays the scene's own sound first and sets a timer that hands over to the kill-streak music. A
// timer from an earlier start is cancelled so that only one handover is waiting.
void LevelController::StartAmbience() {
  const data::SceneInfo* scene = m_Session != nullptr ? m_Session->GetSceneInfo() : nullptr;
  if (scene != nullptr) {
    m_AmbienceSoundId =
        core::SoundHelper::PlaySound(core::GameManager::Sound(), static_cast<core::SoundId>(scene->GetMusicId()));
  }
  if (m_MusicTimer != nullptr) {
    m_MusicTimer->Cancel();
  }
  m_MusicTimer = AddTimer(kKillStreakDelaySeconds, [this] { StartKillStreakMusic(); });
}

void LevelController::StopAmbience() {
  if (m_AmbienceSoundId) {
    // Stopped by a pause already, the id stays recorded until the kill-streak music takes over.
    framework::SoundManager* sound = core::GameManager::Sound();
    if (sound != nullptr && sound->IsPlaying(*m_AmbienceSoundId)) {
      sound->StopSound(*m_AmbienceSoundId);
    }
  }
}

// An empty id means that a kill has already brought the kill-streak music in, so there is nothing
// left to hand over.
void LevelController::StartKillStreakMusic() {
  if (!m_AmbienceSoundId) {
    return;
  }
  StopAmbience();
  m_AmbienceSoundId.reset();
  UpdateKillStreakMusic();
}

// Picks the track by progress and replaces the ambience. Called by the timer or by a counted kill,
// whichever comes first; the other then has no more to do for the handover.
void LevelController::UpdateKillStreakMusic() {
  // The music is changing now, so the delayed handover is no longer wanted.
  if (m_MusicTimer != nullptr) {
    m_MusicTimer->Cancel();
    m_MusicTimer.reset();
  }
  // A ratio of 0.25 gives 25. Without a session it is 0, which counts as no progress.
  float percent = m_Session != nullptr ? m_Session->GetProgressRatio() * 100.0f : 0.0f;
  // With no required kills the ratio divides by zero, giving infinity or not-a-number, and
  // comparing the latter would always fall through to the highest track.
  if (!std::isfinite(percent)) {
    // A level without required kills: no progress before a kill, all of it after.
    percent = m_Session != nullptr && m_Session->KilledTotal > 0 ? 100.0f : 0.0f;
  }
  // The bounds are exclusive: a percent equal to kLowStreakPercent already takes the middle track.
  if (percent < kLowStreakPercent) {
    m_KillStreakMusic = core::MusicId::bgm_sniper_low;
  } else if (percent < kMediumStreakPercent) {
    m_KillStreakMusic = core::MusicId::bgm_sniper_med;
  } else {
    m_KillStreakMusic = core::MusicId::bgm_sniper_high;
  }
  // Ambience and music must not sound together; clearing the id also marks the handover as done.
  if (m_AmbienceSoundId) {
    StopAmbience();
    m_AmbienceSoundId.reset();
  }
  core::SoundHelper::PlayMusic(core::GameManager::Sound(), m_KillStreakMusic);
}

void LevelController::PauseEntities() {
  // Set before the walk over the entities, so Update stops and anything shown from now on is
  // paused by ShowEntity's callback.
  m_Paused = true;
  if (m_EntityTracker != nullptr) {
    for (framework::Entity* entity : m_EntityTracker->GetEntities()) {
      if (auto* pausable = dynamic_cast<core::PausableEntity*>(&entity->GetLogic())) {
        pausable->Pause();
      }
    }
  }
  if (m_Camera != nullptr) {
    m_Camera->PauseTween();
  }
  if (core::GameTimerComponent* timers = core::GameManager::Timer()) {
    // Halts every timer of the component, not just the ones this controller started.
    timers->PauseAll();
  }
  // m_KillStreakMusic keeps its value, so ResumeEntities knows what to play again.
  core::SoundHelper::StopMusic(core::GameManager::Sound());
  StopAmbience();
}

void LevelController::ResumeEntities() {
  m_Paused = false;
  if (m_EntityTracker != nullptr) {
    for (framework::Entity* entity : m_EntityTracker->GetEntities()) {
      if (auto* pausable = dynamic_cast<core::PausableEntity*>(&entity->GetLogic())) {
        pausable->Resume();
      }
    }
  }
  if (m_Camera != nullptr) {
    m_Camera->ResumeTween();
  }
  if (core::GameTimerComponent* timers = core::GameManager::Timer()) {
    timers->ResumeAll();
  }
  // None means the handover has not happened yet; its timer has just been resumed and will start
  // the music.
  if (m_KillStreakMusic != core::MusicId::None) {
    core::SoundHelper::PlayMusic(core::GameManager::Sound(), m_KillStreakMusic);
  }
}

// Resumes first, so that entities, camera tween, timers and music are not left paused when the
// level is played again.
void LevelController::Restart() {
  if (m_Paused) {
    ResumeEntities();
  }
  ResetForRestart();
}

// Hides the live targets while the table still lists them, then empties it. The player and the
// battle screen stay.
void LevelController::ResetForRestart() {
  if (m_EntityTracker != nullptr) {
    for (const LiveTarget& live : m_LiveTargets) {
      // The table can hold targets the tracker has already let go, so those are skipped.
      if (m_EntityTracker->IsTracking(live.serialId)) {
        m_EntityTracker->HideEntityById(live.serialId);
      }
    }
  }
  ClearLiveTargets();
  if (m_PropRegistry != nullptr) {
    m_PropRegistry->ResetAll();
  }
  if (m_Camera != nullptr) {
    m_Camera->RebindPath();
  }
}

void LevelController::Revive() {
  if (m_LevelModule != nullptr) {
    m_LevelModule->ContinueAfterRevive();
  }
  // The kill that met the count may have been followed by the out-of-bullets fail, which skips the
  // completion check. It is made up for here, once the level state has left the failure.
  CheckAreaComplete();
  SetTargetOutlines(false);
  if (m_Camera != nullptr) {
    m_Camera->RestoreLookAt();
  }
}

// The target module's registration decides whether the stored pointer may be used; without a
// module a non-null pointer is enough.
void LevelController::SetTargetOutlines(bool visible) {
  for (const LiveTarget& live : m_LiveTargets) {
    if (live.target != nullptr && (m_TargetModule == nullptr || m_TargetModule->IsRegistered(live.serialId))) {
      live.target->SetOutlineVisible(visible);
    }
  }
  if (m_Session != nullptr) {
    m_Session->SetTowerOutlineMode(visible ? 1 : 0);
  }
}

// Brings the speed back to normal, then starts two independent timers, one clearing away the
// bodies and one leading to the result screen. A repeated call replaces both.
void LevelController::ShowResult(core::LevelResult result) {
  // A result reached in slow motion must not stretch the result timers.
  SetGameSpeedToNormal();
  if (m_BodyCleanupTimer != nullptr) {
    m_BodyCleanupTimer->Cancel();
  }
  m_BodyCleanupTimer = AddTimer(kBodyCleanupDelaySeconds, [this] { HideQueuedRagdolls(); });
  ScheduleResult(result);
  if (m_TargetModule != nullptr) {
    m_TargetModule->HideHostageHelpBubbles();
  }
}

void LevelController::ScheduleResult(core::LevelResult result) {
  if (m_ResultTimer != nullptr) {
    m_ResultTimer->Cancel();
  }
  float delay = m_ResultDelay;
  // The kill camera takes precedence over the outcome: a failed level whose last shot used it
  // waits m_KillCamResultDelay, not the fail delay.
  if (m_Session != nullptr && m_Session->IsKillCamShot) {
    delay = m_KillCamResultDelay;
  } else if (result == core::LevelResult::Fail) {
    delay = kFailResultDelaySeconds;
  }
  m_ResultTimer = AddTimer(delay, [this, result] { OpenResultFormLater(result); });
}

// Second stage of the wait: the full delay is the one chosen in ScheduleResult plus
// kResultOpenDelaySeconds.
void LevelController::OpenResultFormLater(core::LevelResult result) {
  if (m_ResultOpenTimer != nullptr) {
    m_ResultOpenTimer->Cancel();
  }
  m_ResultOpenTimer = AddTimer(kResultOpenDelaySeconds, [this, result] {
    // The first argument tells the form whether the level was won.
    core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), core::UIFormId::UIResultForm,
                                     {std::any(result == core::LevelResult::Success), std::any(true)});
    if (m_LevelModule != nullptr) {
      m_LevelModule->SetLastResult(result);
    }
  });
}

// True while either stage of the wait is running. A timer that was never started counts as not
// pending.
bool LevelController::HasPendingResult() const {
  const auto pending = [](const core::GameTimerPtr& timer) { return timer != nullptr && !timer->IsDone(); };
  return pending(m_ResultTimer) || pending(m_ResultOpenTimer);
}

void LevelController::EndLevel() {
  // Needs the live table to find the helicopters by spot, so it must come before Teardown empties
  // it. It detaches riders of all waves.
  DetachHelicopterRiders(true);
  HideQueuedRagdolls();
  if (m_Paused) {
    // The pause reached all game timers, so without this they would stay halted after the level
    // has gone.
    ResumeEntities();
  }
  m_Paused = false;
  Teardown();
}

// Takes down what the level put on screen and into the scene, but keeps the session, the tracker
// and the modules, which Clear lets go.
void LevelController::Teardown() {
  if (m_PlayerModule != nullptr) {
    m_PlayerModule->PlayerEntityRef = data::PlayerDataModule::kNoEntity;
  }
  if (m_BattleFormId) {
    framework::ScreenManager* ui = core::GameManager::UI();
    // A form still loading is closed as well; otherwise it would open after the level had ended.
    if (ui != nullptr && (ui->HasUIForm(*m_BattleFormId) || ui->IsLoadingUIForm(*m_BattleFormId))) {
      ui->CloseUIForm(*m_BattleFormId);
    }
    m_BattleFormId.reset();
    if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
      startup->ShowLoadingCover();
    }
  }
  if (m_TargetModule != nullptr) {
    m_TargetModule->SetTriggeredFlag(false);
  }
  if (m_Camera != nullptr) {
    m_Camera->Quit();
  }
  // A kill camera still playing must not call back into the level it belonged to.
  if (KillCamSequence* killCam = GetKillCam()) {
    killCam->Stop();
  }
  if (engine::GameObject* killCam = m_KillCam.Get()) {
    // Destroyed through the scene the object belongs to, so this works whatever the current world
    // is.
    killCam->GetScene().Destroy(*killCam);
  }
  // Handle and flag are reset together, so that a later LoadKillCam starts a new load.
  m_KillCam = engine::ObjectHandle();
  m_KillCamRequested = false;
  SetGameSpeedToNormal();
  m_SlowMotionRecovering = false;
  m_RecoveryElapsed = 0.0f;
  m_PlayerEntityId.reset();
  m_LastShotTime = 0.0f;
  if (m_EntityTracker != nullptr) {
    // Covers all tracked entities, the player included, not just those in the live table.
    m_EntityTracker->HideAll();
  }
  ClearLiveTargets();
  // With None, a later ResumeEntities starts no music.
  m_KillStreakMusic = core::MusicId::None;
  // The ambience loops: left playing it would follow the player into the menu.
  StopAmbience();
  m_AmbienceSoundId.reset();
}

// Returns the object to its resting state before the pool hands it out again. Any new field that
// changes during a level has to be reset here, or its value carries over into the next one.
void LevelController::Clear() {
  UnsubscribeAimEvents();
  // Dropped before the rest, so a callback arriving from now on finds its check false and leaves
  // the fields alone.
  m_Life.reset();
  for (core::GameTimerPtr* timer : {&m_ResultTimer, &m_MusicTimer, &m_ResultOpenTimer, &m_BodyCleanupTimer}) {
    if (*timer != nullptr) {
      (*timer)->Cancel();
      timer->reset();
    }
  }
  m_Session = nullptr;
  m_Camera = nullptr;
  m_CameraView.SetSession(nullptr);
  if (m_EntityTracker != nullptr) {
    // The tracker is pooled too, so it is given back rather than deleted.
    framework::ReferencePool::Release(m_EntityTracker);
    m_EntityTracker = nullptr;
  }
  m_BattleFormId.reset();
  ClearLiveTargets();
  m_HideQueue.clear();
  m_HiddenIds.clear();
  m_LevelModule = nullptr;
  m_PlayerModule = nullptr;
  m_TargetModule = nullptr;
  m_PropRegistry = nullptr;
  m_Paused = false;
  m_PlayerEntityId.reset();
  m_PlayerShowSerial.reset();
  m_BattleFormSeen = false;
  m_Started = false;
  m_StartFaultLogged = false;
  m_LastShotTime = 0.0f;
  m_RegisteredCount = 0;
  m_SlowMotionRecovering = false;
  m_RecoveryElapsed = 0.0f;
  m_SlowMotionRequested = false;
  // These rest at values other than zero: a recovery duration and rate of 1, and result delays of
  // 1.8 s below.
  m_RecoveryDuration = 1.0f;
  m_RecoveryRate = 1.0f;
  m_KillStreakMusic = core::MusicId::None;
  m_ResultDelay = 1.8f;
  m_KillCamResultDelay = 1.8f;
  m_AmbienceSoundId.reset();
  m_KillCamRequested = false;
  m_KillCam = engine::ObjectHandle();
  m_ShadowRequested = false;
  // The shadow lasts through Teardown and is destroyed only here, together with its request flag.
  if (engine::GameObject* shadow = m_Shadow.Get()) {
    shadow->GetScene().Destroy(*shadow);
  }
  m_Shadow = engine::ObjectHandle();
  m_Victims.clear();
  m_VictimHits.clear();
  m_SlowMotionVictims = false;
  m_ShotCount = 0;
  m_RigShotCamera.reset();
}

// Gives null before OnPlayerReady and once the entity is hidden. Although const, it also writes
// the id back to the player module on each successful call.
framework::EntityLogic* LevelController::GetPlayer() const {
  if (!m_PlayerEntityId || m_EntityTracker == nullptr) {
    return nullptr;
  }
  framework::Entity* player = m_EntityTracker->GetEntity(*m_PlayerEntityId);
  if (player == nullptr) {
    return nullptr;
  }
  if (m_PlayerModule != nullptr) {
    m_PlayerModule->PlayerEntityRef = player->GetId();
  }
  return &player->GetLogic();
}

engine::Transform* LevelController::PlayerTransform() const {
  framework::EntityLogic* player = GetPlayer();
  engine::GameObject* object = player != nullptr ? player->GetGameObject() : nullptr;
  return object != nullptr ? &object->GetTransform() : nullptr;
}

// The result points into the table, so it is valid only until an entry is added or removed; take
// what you need before calling RemoveLive.
const LevelController::LiveTarget* LevelController::FindLive(int serialId) const {
  for (const LiveTarget& live : m_LiveTargets) {
    if (live.serialId == serialId) {
      return &live;
    }
  }
  return nullptr;
}

// Table and target module are changed together so that they agree. An unknown id is no error:
// RegisterTarget calls this for every new target.
void LevelController::RemoveLive(int serialId) {
  std::erase_if(m_LiveTargets, [serialId](const LiveTarget& live) { return live.serialId == serialId; });
  if (m_TargetModule != nullptr) {
    m_TargetModule->UnregisterTarget(serialId);
  }
}

void LevelController::ClearLiveTargets() {
  m_LiveTargets.clear();
  if (m_TargetModule != nullptr) {
    m_TargetModule->ClearRegisteredTargets();
  }
}

std::optional<int> LevelController::FindTargetIdAtSpot(engine::ObjectHandle spot) const {
  // A target shown without a spot is stored with an empty handle; this keeps an empty argument
  // from matching such an entry.
  if (!spot.IsAlive()) {
    return std::nullopt;
  }
  for (const LiveTarget& live : m_LiveTargets) {
    // If two targets share a spot, the one registered first is returned.
    if (live.spot == spot) {
      return live.serialId;
    }
  }
  return std::nullopt;
}

// Null means either that no live target stands at the spot or that the entity there is not a
// target.
data::IRegisteredTarget* LevelController::FindTargetAtSpot(engine::ObjectHandle spot) const {
  const std::optional<int> id = FindTargetIdAtSpot(spot);
  const LiveTarget* live = id ? FindLive(*id) : nullptr;
  return live != nullptr ? live->target : nullptr;
}

}  // namespace sniper::level
