#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/types/LevelResult.h"
#include "core/events/types/PayloadRefs.h"
#include "core/events/types/TargetKind.h"
#include "core/ids/MusicId.h"
#include "core/timer/GameTimerComponent.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Handle.h"
#include "framework/base/AliveCheck.h"
#include "framework/reference/ReferencePool.h"
#include "level/IShotCamera.h"
#include "level/LevelSessionCameraView.h"

namespace sniper::core {
class EntityShowData;
class EntityShowTracker;
}  // namespace sniper::core
namespace sniper::data {
class ILevelSceneProps;
class IRegisteredTarget;
class LevelDataModule;
class LevelSessionData;
class PlayerDataModule;
class TargetDataModule;
class TargetInfo;
struct TargetSpawnRecord;
}  // namespace sniper::data
namespace sniper::engine {
class Collider;
}
namespace sniper::framework {
class Entity;
class EntityLogic;
class EventBus;
}  // namespace sniper::framework
namespace sniper::targets {
class TargetableEntity;
}

namespace sniper::level {

class BattleGunModel;

class ILevelCamera;
class IShotCamera;
class KillCamSequence;
struct ShotRecord;

// Runs one played level from the moment its scene and layout are ready until the level phase is
// left: shows the shooter at the start spot and the targets of each area through its entity
// tracker, keeps the live targets, counts the kills of each area, completes areas, wins the
// level, pauses, resumes, restarts and revives the level's entities, owns the ambience and the
// kill-streak music, queues dead bodies for hiding and opens the result screen.
//
// A pooled object owned by the level phase, which calls Create and BeginLevel on entry, Update
// every frame, routes the level's events to it and calls EndLevel before releasing it; a restart
// always runs on a fresh controller. Every timer it starts stops doing anything once it is
// released. Main thread only.
class LevelController final : public framework::IReference {
 public:
  static constexpr float kKillStreakDelaySeconds = 12.0f;
  static constexpr float kBodyCleanupDelaySeconds = 2.0f;
  static constexpr float kFailResultDelaySeconds = 1.0f;
  static constexpr float kResultOpenDelaySeconds = 0.2f;
  static constexpr float kOutOfSightCoordinate = 50000.0f;
  static constexpr float kLowStreakPercent = 30.0f;
  static constexpr float kMediumStreakPercent = 60.0f;

  static LevelController* Create(data::LevelSessionData* session, ILevelCamera* camera);

  void BeginLevel();
  void OnPlayerShown(framework::Entity& player);
  void OnPlayerReady(framework::Entity& player);

  void SpawnTarget(core::TargetKind kind, const data::TargetSpawnRecord& record);
  void RegisterTarget(framework::Entity& target, const data::TargetInfo* row, engine::ObjectHandle spot);
  // The tracker's serial id (the entity is not shown yet).
  int ShowEntity(int entityTypeId, const std::type_info& logicType, core::EntityShownCallback onShown,
                 core::EntityShowData* showData);

  void Update(float elapsedSeconds, float realElapsedSeconds);

  void HideEntity(int serialId);
  // Once per id: a repeated request is ignored.
  void QueueEntityHide(int serialId);
  void HideQueuedRagdolls();

  // The blob shadow: its asset is read once per level, then it follows the first live target.
  static constexpr const char* kShadowAsset = "entities/BlobShadow.json";
  void OnShadowLoaded(const std::string& text);
  void BindShadowToFirstTarget();
  void FollowFirstTarget();
  // The kill camera: its asset is read once per level through the resource component and
  // instanced under the player. Without a resource component (headless runs without assets) a
  // stand-in plays that arrives at once.
  static constexpr const char* kKillCamAsset = "scenes/rigs/KillCam.json";
  static constexpr const char* kKillCamAnimatorAsset = "animation/killcam.json";
  void LoadKillCam();
  void OnKillCamLoaded(const std::string& text);
  void SetupKillCam();
  KillCamSequence* GetKillCam() const;
  // The player's gun in this level, once the player has built it.
  BattleGunModel* PlayerBattleGun() const;

  void StartAmbience();
  void StartKillStreakMusic();
  void UpdateKillStreakMusic();

  void PauseEntities();
  void ResumeEntities();
  void Restart();
  void ResetForRestart();
  void Revive();
  void SetTargetOutlines(bool visible);

  void ShowResult(core::LevelResult result);
  void ScheduleResult(core::LevelResult result);
  void OpenResultFormLater(core::LevelResult result);

  void EndLevel();
  void Teardown();
  void Clear() override;

  // Area flow.
  void HandleTargetGone(int serialId);
  void CountKill(int serialId);
  void CheckAreaComplete();
  void AreaComplete();
  void EndShotSequence(bool waitForScreen, bool moveShooter);
  void ShowOverviewNow();
  void BeginArea();
  void PrepareAreaProps();
  void AttachHelicopterRiders();
  void DetachHelicopterRiders(bool all);

  // Shot resolution (ShotResolution.cpp).
  static constexpr float kMinShotIntervalSeconds = 0.12f;
  static constexpr float kSlowMotionSpeed = 0.1f;
  static constexpr const char* kTowerHitBoxTag = "TowerHitBox";
  void OnAimStart();
  void BeginAim();
  void OnFire();
  void FireShot();
  void EvaluateHits();
  void BeginShot();
  void AddVictim(targets::TargetableEntity& target, const engine::RaycastHit& hit);
  // The target on the collider's object, else on the object its body marker names; none for
  // scenery and hidden targets.
  static targets::TargetableEntity* FindTargetOfCollider(const engine::Collider& collider);
  void StoreFirstHitCollider(const std::vector<engine::RaycastHit>& hits);
  void ResolveShot();
  void ResolveKill(const std::shared_ptr<ShotRecord>& shot);
  void CheckSlowMotionVictims();
  void RunKillCamToFirstHit(const std::shared_ptr<ShotRecord>& shot);
  void RunKillCam(const glm::vec3& point, const std::shared_ptr<ShotRecord>& shot);
  void StartKillCam(const glm::vec3& point, const std::shared_ptr<ShotRecord>& shot);
  void OnKillCamArrived(const std::shared_ptr<ShotRecord>& shot);
  // After the final pull: when the level goes on, the rig's cameras take the screen back.
  void OnKillCamEnded();
  void FireBulletWithSlowMotion(const std::shared_ptr<ShotRecord>& shot);
  // Shows the player's bullet from the scope camera to the point; the action runs when it hits.
  void FireBullet(const glm::vec3& point, core::EventAction onArrive);
  void ApplyShotWithSlowMotion(const std::shared_ptr<ShotRecord>& shot);
  // Once per shot: a second arrival of the same shot does nothing.
  void ApplyShot(ShotRecord& shot);
  void StartSlowMotion();
  void StopSlowMotion();
  void UpdateSlowMotionRecovery(float realElapsedSeconds);

  const std::vector<targets::TargetableEntity*>& GetVictims() const { return m_Victims; }
  const std::unordered_map<int, engine::RaycastHit>& GetVictimHits() const { return m_VictimHits; }
  bool AreSlowMotionVictims() const { return m_SlowMotionVictims; }
  bool IsSlowMotionRequested() const { return m_SlowMotionRequested; }
  bool IsSlowMotionRecovering() const { return m_SlowMotionRecovering; }
  float GetLastShotTime() const { return m_LastShotTime; }
  int GetShotCount() const { return m_ShotCount; }

  // The player entity's logic, or none while it is not shown.
  framework::EntityLogic* GetPlayer() const;
  // The live target shown at that spot, or none.
  data::IRegisteredTarget* FindTargetAtSpot(engine::ObjectHandle spot) const;
  std::optional<int> FindTargetIdAtSpot(engine::ObjectHandle spot) const;

  data::LevelSessionData* GetSession() const { return m_Session; }
  ILevelCamera* GetCamera() const { return m_Camera; }
  ICameraLevelSession& GetCameraSessionView() { return m_CameraView; }
  core::EntityShowTracker* GetEntityTracker() const { return m_EntityTracker; }
  bool IsPaused() const { return m_Paused; }
  std::optional<int> GetPlayerEntityId() const { return m_PlayerEntityId; }
  int GetRegisteredCount() const { return m_RegisteredCount; }
  const std::vector<int>& GetHideQueue() const { return m_HideQueue; }
  core::MusicId GetKillStreakMusic() const { return m_KillStreakMusic; }
  std::optional<int> GetAmbienceSoundId() const { return m_AmbienceSoundId; }
  std::optional<int> GetBattleFormId() const { return m_BattleFormId; }
  // What keeps the level from starting, once it is clear that it cannot ("the battle screen"), or
  // "" while the start is on its way or done: the battle screen did not open, or the player's
  // entity did not show. Polled by the level phase every frame until the start is done.
  std::string GetStartFault();
  bool HasPendingResult() const;
  int LiveTargetCount() const { return static_cast<int>(m_LiveTargets.size()); }

 private:
  struct LiveTarget {
    int serialId = 0;
    const data::TargetInfo* row = nullptr;
    engine::ObjectHandle spot;
    data::IRegisteredTarget* target = nullptr;
  };

  const LiveTarget* FindLive(int serialId) const;
  void RemoveLive(int serialId);
  void ClearLiveTargets();
  void ReportTargetsReady();
  // Spawns the next area's targets; an area with nothing to spawn is ready at once.
  void PrepareNextArea(bool startTimer);
  void StopAmbience();
  framework::AliveCheck Alive() const;
  core::GameTimerPtr AddTimer(float seconds, core::GameTimer::Action action);
  engine::Transform* PlayerTransform() const;
  void SubscribeAimEvents();
  void UnsubscribeAimEvents();
  // The camera's shot operations, or none (the shot then goes on without them).
  IShotCamera* ShotCamera();
  bool IsTargetLayer(int layer);
  // The shot being walked, made from the victims when it resolves.
  std::shared_ptr<ShotRecord> CaptureShot() const;
  void TagKillKinds(ShotRecord& shot);
  void TagMultiKill(ShotRecord& shot);
  void DamageVictims(ShotRecord& shot);
  void FailCheckAfterShot(const ShotRecord& shot);
  float CurrentAttack() const;

  // The blob shadow that follows the first target.
  bool m_ShadowRequested = false;
  engine::ObjectHandle m_Shadow;
  data::LevelSessionData* m_Session = nullptr;
  ILevelCamera* m_Camera = nullptr;
  core::EntityShowTracker* m_EntityTracker = nullptr;
  std::optional<int> m_BattleFormId;
  data::LevelDataModule* m_LevelModule = nullptr;
  data::PlayerDataModule* m_PlayerModule = nullptr;
  data::TargetDataModule* m_TargetModule = nullptr;
  bool m_Paused = false;
  std::optional<int> m_PlayerEntityId;
  // The show of the player, until it is shown; and whether the start has been seen through.
  std::optional<int> m_PlayerShowSerial;
  bool m_BattleFormSeen = false;
  bool m_Started = false;
  bool m_StartFaultLogged = false;
  float m_LastShotTime = 0.0f;
  int m_RegisteredCount = 0;
  bool m_SlowMotionRecovering = false;
  float m_RecoveryElapsed = 0.0f;
  bool m_SlowMotionRequested = false;
  float m_RecoveryDuration = 1.0f;
  float m_RecoveryRate = 1.0f;
  std::vector<int> m_HideQueue;
  data::ILevelSceneProps* m_PropRegistry = nullptr;
  core::MusicId m_KillStreakMusic = core::MusicId::None;
  float m_ResultDelay = 1.8f;
  float m_KillCamResultDelay = 1.8f;
  core::GameTimerPtr m_ResultTimer;
  std::optional<int> m_AmbienceSoundId;
  core::GameTimerPtr m_MusicTimer;
  // The kill camera: asked for (a failed load clears it), and its instanced object.
  bool m_KillCamRequested = false;
  engine::ObjectHandle m_KillCam;
  std::vector<targets::TargetableEntity*> m_Victims;
  std::unordered_map<int, engine::RaycastHit> m_VictimHits;
  bool m_SlowMotionVictims = false;

  LevelSessionCameraView m_CameraView;
  // The live-target table's rows and spots, in registration order; the target module holds the
  // same targets for its area-wide actions.
  std::vector<LiveTarget> m_LiveTargets;
  // Entities this controller has hidden, so a repeated request is ignored quietly.
  std::unordered_set<int> m_HiddenIds;
  // The 0.2 s step before the result screen and the body clean-up after the result.
  core::GameTimerPtr m_ResultOpenTimer;
  core::GameTimerPtr m_BodyCleanupTimer;
  // The bus the aim events were subscribed on, until Clear.
  framework::EventBus* m_AimEventBus = nullptr;
  // Shots fired since the level began (bullets used through FireShot).
  int m_ShotCount = 0;
  // Adapts the scene rig to IShotCamera when the camera is its link.
  std::unique_ptr<IShotCamera> m_RigShotCamera;
  // Timers and callbacks of this use of the controller check it; renewed at every Create.
  std::unique_ptr<framework::LifeToken> m_Life;
};

}  // namespace sniper::level
