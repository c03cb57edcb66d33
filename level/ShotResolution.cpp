// The shot of the level controller: the aim events, the pacing of shots, the walk over the aim
// hits, the choice between the kill camera and the player's bullet, the damage on arrival, the
// out-of-bullets check and the slow motion that follows some hits.
#include <algorithm>
#include <memory>
#include <typeinfo>

#include "core/GameManager.h"
#include "core/events/ShootingEvents.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/level/TargetInfo.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/time/Time.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventBus.h"
#include "level/ILevelCamera.h"
#include "level/IShotCamera.h"
#include "level/LevelController.h"
#include "level/props/SceneTowerHitBox.h"
#include "level/ShotRecord.h"
#include "level/SniperCameraLink.h"
#include "level/bullets/PlayerBulletEntity.h"
#include "level/camera/KillCamSequence.h"
#include "level/player/BattleGunModel.h"
#include "level/player/PlayerEntity.h"
#include "level/camera/SniperCameraController.h"
#include "core/entity/MarkerShowData.h"
#include "core/entity/PathTargetShowData.h"
#include "targets/BodyColliderScript.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetableEntity.h"
#include "targets/ports/IKillStatsRecorder.h"
#include "targets/ports/TargetPorts.h"

namespace sniper::level {
namespace {

// Every event of the shot goes out through here. With no bus the pooled arguments are returned to
// the reference pool instead of being lost, so callers must treat e as gone once this returns.
void FireEvent(const void* sender, framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(sender, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

// Real seconds, not game seconds, so slow motion does not stretch the pause between shots. Without
// a clock the answer is 0.
double RealNow() {
  const engine::Time* time = core::GameManager::FrameTime();
  return time != nullptr ? time->RealTimeSinceStartup() : 0.0;
}

void SetGameSpeed(float speed) {
  if (framework::BaseComponent* base = core::GameManager::Base()) {
    framework::GameSpeedControl::SetGameFixPhysicsSpeed(*base, speed);
  }
}

// The scene rig's shot operations; every call does nothing once the rig is gone.
class RigShotCamera final : public IShotCamera {
 public:
  // Keeps only the link's address and asks it for the rig on each call, so a rig that goes away
  // between two calls is noticed. The link itself must outlive its use here.
  explicit RigShotCamera(SniperCameraLink& link) : m_Link(&link) {}
  void BeginAim() override {
    if (SniperCameraController* rig = m_Link->GetRig()) {
      rig->BeginAim();
    }
  }
  void EndAim() override {
    if (SniperCameraController* rig = m_Link->GetRig()) {
      rig->EndAim();
    }
  }
  void Recoil() override {
    if (SniperCameraController* rig = m_Link->GetRig()) {
      rig->Recoil();
    }
  }
  void AlignToFirstTarget() override {
    if (SniperCameraController* rig = m_Link->GetRig()) {
      rig->AlignToFirstTarget();
    }
  }
  void ResetZoom() override {
    if (SniperCameraController* rig = m_Link->GetRig()) {
      rig->ResetZoom();
    }
  }
  void SetFollowCameraActive(bool active) override {
    if (SniperCameraController* rig = m_Link->GetRig()) {
      rig->SetFollowCameraActive(active);
    }
  }
  // With the rig gone no layer counts as a target layer, so a shot fired then finds no victims.
  bool IsTargetLayer(int layer) const override {
    const SniperCameraController* rig = m_Link->GetRig();
    return rig != nullptr && rig->IsTargetLayer(layer);
  }
  const SniperCameraLink* GetLink() const { return m_Link; }

 private:
  SniperCameraLink* m_Link;
};

}  // namespace

// m_AimEventBus doubles as the "subscribed" flag: a second call does nothing, so each event has
// one handler per controller. The {this, 1} key has to match the one used in UnsubscribeAimEvents.
void LevelController::SubscribeAimEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || m_AimEventBus != nullptr) {
    return;
  }
  m_AimEventBus = bus;
  const framework::AliveCheck alive = Alive();
  bus->Subscribe(core::AimStartEventArgs::EventId(), {this, 1}, [this, alive](const void*, const framework::GameEventArgs&) {
    if (alive()) {
      OnAimStart();
    }
  });
  bus->Subscribe(core::FireReleaseEventArgs::EventId(), {this, 1},
                 [this, alive](const void*, const framework::GameEventArgs&) {
                   if (alive()) {
                     OnFire();
                   }
                 });
}

// Unsubscribes from the remembered bus rather than the one the game manager holds now, so the
// handlers come off the bus they were put on.
void LevelController::UnsubscribeAimEvents() {
  if (m_AimEventBus == nullptr) {
    return;
  }
  m_AimEventBus->Unsubscribe(core::AimStartEventArgs::EventId(), {this, 1});
  m_AimEventBus->Unsubscribe(core::FireReleaseEventArgs::EventId(), {this, 1});
  m_AimEventBus = nullptr;
}

// Finds the shot operations behind m_Camera: the camera itself if it implements them, otherwise an
// adapter over a SniperCameraLink, otherwise null. Callers must handle null; the shot then runs
// without camera moves. The static_cast relies on m_RigShotCamera holding nothing but a
// RigShotCamera.
IShotCamera* LevelController::ShotCamera() {
  if (auto* own = dynamic_cast<IShotCamera*>(m_Camera)) {
    return own;
  }
  auto* link = dynamic_cast<SniperCameraLink*>(m_Camera);
  if (link == nullptr) {
    return nullptr;
  }
  auto* adapter = static_cast<RigShotCamera*>(m_RigShotCamera.get());
  // The adapter is kept between calls and rebuilt only when m_Camera is a different link, so a
  // pointer returned earlier is dead after a camera change and should not be stored.
  if (adapter == nullptr || adapter->GetLink() != link) {
    m_RigShotCamera = std::make_unique<RigShotCamera>(*link);
  }
  return m_RigShotCamera.get();
}

bool LevelController::IsTargetLayer(int layer) {
  if (IShotCamera* camera = ShotCamera()) {
    return camera->IsTargetLayer(layer);
  }
  // A camera without the shot operations: the rig's own target layers by name.
  if (layer < 0) {
    // A negative layer is refused up front, so it is never compared with the result of a name
    // lookup.
    return false;
  }
  for (std::string_view name : SniperCameraController::kTargetLayerNames) {
    if (engine::Layers::NameToLayer(std::string(name)) == layer) {
      return true;
    }
  }
  return false;
}

float LevelController::CurrentAttack() const {
  // Before the player data has loaded there is no gun to ask (and asking would log each shot).
  if (m_PlayerModule == nullptr || !m_PlayerModule->IsLoaded()) {
    return 0.0f;
  }
  const data::GunInfo* gun = m_PlayerModule->GetCurrentGunInfo();
  return gun != nullptr ? gun->GetAttackValue() : 0.0f;
}

// Aiming may begin in OpenShootCam as well as Normal, but OnFire shoots only in Normal. A release
// during OpenShootCam therefore ends the aim without spending a bullet.
void LevelController::OnAimStart() {
  if (m_Paused || m_Session == nullptr || m_Camera == nullptr || m_LevelModule == nullptr) {
    return;
  }
  const core::LevelState state = m_LevelModule->GetCurrentState();
  if (state == core::LevelState::OpenShootCam || state == core::LevelState::Normal) {
    BeginAim();
  }
}

void LevelController::BeginAim() {
  if (IShotCamera* camera = ShotCamera()) {
    camera->BeginAim();
  }
  if (m_Session != nullptr) {
    // The span opened here is closed in FireShot, and only by a release that passes the pacing and
    // ammunition checks.
    m_Session->StartSpan();
  }
}

void LevelController::OnFire() {
  if (m_Paused || m_Session == nullptr || m_Camera == nullptr) {
    return;
  }
  if (IShotCamera* camera = ShotCamera()) {
    camera->EndAim();
  }
  if (m_LevelModule != nullptr && m_LevelModule->GetCurrentState() == core::LevelState::Normal) {
    FireShot();
  }
}

// The gates run from cheapest to last: modules present, enough time passed, bullets left. Nothing
// is changed before all of them pass, so a refused release costs no bullet and makes no sound.
void LevelController::FireShot() {
  if (m_LevelModule == nullptr || m_PlayerModule == nullptr || m_Session == nullptr) {
    return;
  }
  // The comparison includes equality: if the interval were 1 second and the last shot was stamped
  // at 10.0, a release at 11.0 is still refused and one at 11.1 fires. ResolveShot sets the stamp.
  if (RealNow() - static_cast<double>(m_LastShotTime) <= static_cast<double>(kMinShotIntervalSeconds)) {
    return;
  }
  // No free shots: with the magazine empty a release fires nothing.
  if (m_LevelModule->IsOutOfBullets() || m_LevelModule->GetBulletCount() <= 0) {
    return;
  }
  if (const data::GunInfo* gun = m_PlayerModule->GetCurrentGunInfo()) {
    core::SoundHelper::PlaySound(core::GameManager::Sound(), static_cast<core::SoundId>(gun->GetSoundId()));
  }
  m_Session->EndSpan();
  EvaluateHits();
  // The camera work follows EvaluateHits, so the shot is already resolved, and its bullet or kill
  // camera started, before the view recoils, realigns and loses its zoom.
  if (IShotCamera* camera = ShotCamera()) {
    camera->Recoil();
    camera->AlignToFirstTarget();
    camera->ResetZoom();
  }
}

// Needs a non-null m_LevelModule, which EvaluateHits has checked. The bullet is spent before hits
// are looked at, so each later out-of-bullets check sees the count without it.
void LevelController::BeginShot() {
  m_LevelModule->ConsumeBullet();
  m_ShotCount += 1;
  FireEvent(this, core::ShotFiredEventArgs::Create());
}

// Turns the aim hits into victims, nearest first, and then resolves the shot. A human lets the
// bullet through to whatever is behind; a living target of another kind ends the walk. AimHits is
// sorted in place, so the player module's own list changes order. With no player transform the
// hits keep the order they came in.
void LevelController::EvaluateHits() {
  if (m_LevelModule == nullptr || m_PlayerModule == nullptr || m_Session == nullptr) {
    return;
  }
  BeginShot();
  std::vector<engine::RaycastHit>& hits = m_PlayerModule->AimHits;
  // The victim lists belong to one shot and are refilled here; a bullet still flying from an
  // earlier shot works from its own ShotRecord and is not disturbed.
  m_Victims.clear();
  m_VictimHits.clear();
  m_Session->IsKillCamShot = false;
  m_SlowMotionVictims = false;
  const float attack = CurrentAttack();

  // Stable insertion sort, in place and without a buffer: a hit moves forward only past hits
  // strictly farther from the player.
  if (engine::Transform* player = PlayerTransform()) {
    const glm::vec3 from = player->GetPosition();
    // Squared distance gives the same order as distance and saves the square root.
    const auto distance2 = [&from](const engine::RaycastHit& hit) {
      const glm::vec3 d = hit.point - from;
      return glm::dot(d, d);
    };
    // Example with squared distances 9, 4, 1: at i = 1 the 4 moves to the front, giving 4, 9, 1;
    // at i = 2 the 1 passes both, giving 1, 4, 9. Equal distances stop the inner loop, so ties
    // keep their order.
    for (std::size_t i = 1; i < hits.size(); ++i) {
      const float key = distance2(hits[i]);
      std::size_t j = i;
      while (j > 0 && distance2(hits[j - 1]) > key) {
        --j;
      }
      if (j != i) {
        // Rotating the range from j through i puts hit i at j and shifts the hits between them
        // back by one place.
        std::rotate(hits.begin() + static_cast<std::ptrdiff_t>(j), hits.begin() + static_cast<std::ptrdiff_t>(i),
                    hits.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      }
    }
  }

  const data::LevelInfo* level = m_Session->GetLevel();
  const bool needKillTime = level != nullptr && level->IsNeedKillTime();
  const bool lastArea = m_Session->IsLastAreaReached();
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.GetCollider();
    if (collider == nullptr) {
      continue;
    }
    // The layer test comes first, so the target lookup is made only for colliders on target
    // layers. A dead target falls through to the tower test and, without that tag, is simply
    // passed: bodies do not stop the bullet.
    targets::TargetableEntity* target =
        IsTargetLayer(collider->GetGameObject().GetLayer()) ? FindTargetOfCollider(*collider) : nullptr;
    if (target != nullptr && !target->IsDead()) {
      const data::TargetInfo* row = target->GetTargetInfo();
      if (row != nullptr && row->IsHumanTarget()) {
        const targets::BodyColliderScript* marker = targets::BodyColliderScript::Of(*collider);
        // Checked on every collider hit, ahead of the one-entry-per-target test, so a head struck
        // after another part of the same human still earns the head kill.
        if (marker != nullptr && marker->IsHead()) {
          target->AddKillKind(core::KillKind::HeadKill);
        }
        // A human may be hit on several colliders. Only the first one is recorded, which after the
        // sort is the nearest, so the target takes damage once.
        if (!m_VictimHits.contains(target->GetEntityId())) {
          AddVictim(*target, hit);
        }
        // True when this shot's victims so far are exactly the pass targets still missing and this
        // one would die. With 5 to kill and 3 dead, the first victim gives 3 == 4, false; the
        // second gives 3 == 3, true. The current target must already be in m_Victims for the count
        // to work.
        const bool lethal =
            m_Session->PassTargetsKilled == m_Session->PassTargetCount - static_cast<int>(m_Victims.size()) &&
            target->IsLethalDamage(attack);
        // Both flags are overwritten for each human hit, so a later human on the line replaces the
        // verdict of an earlier one.
        m_Session->IsKillCamShot = lethal && lastArea && needKillTime && row->IsPassTarget();
        m_Session->FinishingShot = lethal;
        continue;
      }
      // Reached by targets that are not human, including any without a target row. Whether the
      // struck body part counts is the target's own decision, and it is stored in the level module
      // because the slow-motion choice reads it later.
      const bool accepted = target->AcceptsHitBody(targets::TargetBodyPart::Of(*collider));
      m_LevelModule->SetIsObjectHitShot(accepted);
      // An accepted object hit takes the whole shot: humans collected in front of it are dropped
      // and the object becomes the sole victim. A refused hit leaves them in place and is added
      // behind them.
      if (accepted && !m_Victims.empty()) {
        m_Victims.clear();
        m_VictimHits.clear();
      }
      if (!m_VictimHits.contains(target->GetEntityId())) {
        AddVictim(*target, hit);
      }
      // Only a negative explosion range qualifies; zero, a positive range or a missing row does
      // not.
      const bool holdsBlast = row != nullptr && row->GetExplosionRange() < 0.0f;
      m_Session->IsKillCamShot = lastArea && accepted && holdsBlast && needKillTime;
      m_Session->FinishingShot = accepted && holdsBlast;
      break;
    }
    // A tower hit box adds no victim and does not end the walk, so targets behind it can still be
    // hit. A shot that strikes nothing else is resolved as a miss.
    if (collider->GetGameObject().GetTag() == kTowerHitBoxTag) {
      if (SceneTowerHitBox* hitBox = SceneTowerHitBox::Of(*collider)) {
        hitBox->OnShot(m_Session->AreaIndex);
      }
      m_Session->FinishingShot = true;
    }
  }
  StoreFirstHitCollider(hits);
  ResolveShot();
}

// The list keeps the hit order and the map keeps the hit for each entity id; CaptureShot joins the
// two, so they must be filled and cleared together. Callers test the map first, which keeps a
// target from being listed and recorded twice.
void LevelController::AddVictim(targets::TargetableEntity& target, const engine::RaycastHit& hit) {
  m_Victims.push_back(&target);
  m_VictimHits[target.GetEntityId()] = hit;
  if (targets::ports::IKillStatsRecorder* stats = targets::ports::TargetPorts::KillStats()) {
    if (const core::PathTargetShowData* data = target.GetShowData()) {
      stats->RecordTarget(data->GetTargetKind());
    }
  }
}

targets::TargetableEntity* LevelController::FindTargetOfCollider(const engine::Collider& collider) {
  return targets::TargetableEntity::FindByCollider(collider);
}

// Must run after the sort, since it takes the front hit as the nearest. With no hits the stored
// collider is left as it was.
void LevelController::StoreFirstHitCollider(const std::vector<engine::RaycastHit>& hits) {
  if (!hits.empty() && m_PlayerModule != nullptr) {
    m_PlayerModule->ShotHitCollider = hits.front().collider;
  }
}

// Copies what the arrival will need, because the next shot clears m_Victims and may use another
// gun. The raw target pointers are good at this moment, as the walk has just found them; later
// readers must ask the alive check first.
std::shared_ptr<ShotRecord> LevelController::CaptureShot() const {
  auto shot = std::make_shared<ShotRecord>();
  shot->attack = CurrentAttack();
  shot->victims.reserve(m_Victims.size());
  for (targets::TargetableEntity* target : m_Victims) {
    ShotVictim victim;
    victim.serialId = target->GetEntityId();
    victim.target = target;
    victim.alive = target->GetAliveCheck();
    if (const auto it = m_VictimHits.find(victim.serialId); it != m_VictimHits.end()) {
      victim.hit = it->second;
    }
    const data::TargetInfo* row = target->GetTargetInfo();
    victim.isHuman = row != nullptr && row->IsHumanTarget();
    shot->victims.push_back(std::move(victim));
  }
  return shot;
}

// A miss has nothing to do on arrival, so its bullet gets no action and the out-of-bullets check
// runs at once. A hit leaves that check to ApplyShot, after the damage. Either way the pacing
// stamp is taken last.
void LevelController::ResolveShot() {
  if (m_Victims.empty()) {
    FireBullet(m_PlayerModule != nullptr ? m_PlayerModule->AimPoint : glm::vec3(0.0f), nullptr);
    if (m_LevelModule != nullptr && m_LevelModule->GetCurrentState() == core::LevelState::Normal) {
      m_LevelModule->CheckOutOfBulletsFail();
    }
  } else {
    // Has to precede ResolveKill, which reads the result when it decides on slow motion.
    CheckSlowMotionVictims();
    ResolveKill(CaptureShot());
    if (m_Session != nullptr) {
      m_Session->ClearTowerOutlines();
    }
  }
  m_LastShotTime = static_cast<float>(RealNow());
}

// One victim without the slow-time setting, or without a row, is enough to rule slow motion out.
// An empty list would give true, but ResolveShot calls this only with victims.
void LevelController::CheckSlowMotionVictims() {
  m_SlowMotionVictims = std::all_of(m_Victims.begin(), m_Victims.end(), [](const targets::TargetableEntity* target) {
    const data::TargetInfo* row = target->GetTargetInfo();
    return row != nullptr && row->IsNeedSlowTime();
  });
}

void LevelController::ResolveKill(const std::shared_ptr<ShotRecord>& shot) {
  if (m_Session != nullptr && m_Session->IsKillCamShot) {
    RunKillCamToFirstHit(shot);
  } else {
    FireBulletWithSlowMotion(shot);
  }
}

void LevelController::RunKillCamToFirstHit(const std::shared_ptr<ShotRecord>& shot) {
  if (m_TargetModule != nullptr) {
    m_TargetModule->ResetTargets();
  }
  // The first victim is the nearest one, so gun and kill camera both aim at the first body struck.
  // The origin is only a guard, since ResolveShot passes a record with victims.
  const glm::vec3 point = shot->victims.empty() ? glm::vec3(0.0f) : shot->victims.front().hit.point;
  if (BattleGunModel* gun = PlayerBattleGun()) {
    gun->LookAt(point);
  }
  RunKillCam(point, shot);
}

void LevelController::RunKillCam(const glm::vec3& point, const std::shared_ptr<ShotRecord>& shot) {
  if (!m_KillCamRequested) {
    // Without its camera the shot still lands: it is shown as a plain bullet.
    core::GameLog::Error("LevelController: no kill camera loaded; the shot is shown by the bullet");
    // Cleared so the session agrees with what is shown: from here on this is an ordinary bullet
    // shot.
    if (m_Session != nullptr) {
      m_Session->IsKillCamShot = false;
    }
    FireBulletWithSlowMotion(shot);
    return;
  }
  FireEvent(this, core::KillCamStateEventArgs::Create(true));
  StartKillCam(point, shot);
}

// Freezes the level and switches the follow camera off before the sequence plays. OnKillCamArrived
// resumes the level and OnKillCamEnded gives the view back, so both callbacks are needed to undo
// this setup.
void LevelController::StartKillCam(const glm::vec3& point, const std::shared_ptr<ShotRecord>& shot) {
  KillCamSequence* killCam = GetKillCam();
  if (killCam != nullptr) {
    killCam->GetTransform().LookAt(point);
  }
  if (m_LevelModule != nullptr) {
    m_LevelModule->PauseLevel();
  }
  if (IShotCamera* camera = ShotCamera()) {
    camera->SetFollowCameraActive(false);
  }
  if (killCam == nullptr) {
    // No kill-cam asset in this run (headless without assets): the stand-in arrives at once.
    OnKillCamArrived(shot);
    FireEvent(this, core::KillCamStateEventArgs::Create(false));
    return;
  }
  // The bullet leaves the player's gun at its muzzle; without a gun, the shooter's eye, where the
  // scope camera sits.
  glm::vec3 muzzle = killCam->GetTransform().GetPosition();
  const BattleGunModel* gun = PlayerBattleGun();
  if (const engine::Transform* fire = gun != nullptr ? gun->GetFireBulletPoint() : nullptr) {
    muzzle = fire->GetPosition();
  } else if (m_Camera != nullptr) {
    if (engine::GameObject* scope = m_Camera->GetScopeCameraNode().Get()) {
      muzzle = scope->GetTransform().GetPosition();
    }
  }
  const framework::AliveCheck alive = Alive();
  // The first callback lands the damage, the second restores the view. Capturing the shared
  // pointer keeps the record alive for as long as the sequence holds the callback, while the alive
  // check guards the raw this.
  killCam->Play(
      point, muzzle,
      [this, alive, shot] {
        if (alive()) {
          OnKillCamArrived(shot);
        }
      },
      [this, alive] {
        if (alive()) {
          OnKillCamEnded();
        }
      });
}

// Play resumes before the damage, so the hits and the fail check act on a running level. Only a
// Pause state is resumed; any other state reached meanwhile is left alone. Listeners hear of the
// end after the damage is done.
void LevelController::OnKillCamArrived(const std::shared_ptr<ShotRecord>& shot) {
  if (m_LevelModule != nullptr && m_LevelModule->GetCurrentState() == core::LevelState::Pause) {
    m_LevelModule->ResumeLevel();
  }
  ApplyShot(*shot);
  FireEvent(this, core::ShotSequenceEndedEventArgs::Create(false, false));
}

void LevelController::OnKillCamEnded() {
  // A kill camera that did not end the level leaves it to be played on from the overview, so the
  // kill camera's frozen framing must not stay over the rig's cameras.
  if (m_LevelModule != nullptr && m_LevelModule->GetCurrentState() == core::LevelState::Gameover) {
    return;
  }
  if (KillCamSequence* killCam = GetKillCam()) {
    killCam->ReleaseView();
  }
  if (IShotCamera* camera = ShotCamera()) {
    camera->SetFollowCameraActive(true);
  }
}

// Slow motion needs one pass target left or an accepted object hit, an area that allows it, an
// area before the last, and victims that all ask for it. With 4 pass targets and 3 killed, 4 - 3
// == 1 meets the first condition.
void LevelController::FireBulletWithSlowMotion(const std::shared_ptr<ShotRecord>& shot) {
  bool requested = false;
  if (m_Session != nullptr && m_LevelModule != nullptr) {
    const data::LevelAreaRecord* area = m_Session->GetCurrentArea();
    const bool oneKillLeft = m_Session->PassTargetCount - m_Session->PassTargetsKilled == 1;
    requested = (oneKillLeft || m_LevelModule->IsObjectHitShot()) && area != nullptr && area->m_IsCanDoSlowTime &&
                !m_Session->IsLastAreaReached() && m_SlowMotionVictims;
  }
  m_SlowMotionRequested = requested;
  // The arrival reads the copy in the record, because a later shot may overwrite the member while
  // this bullet is in the air.
  shot->slowMotionRequested = requested;
  const glm::vec3 point = shot->victims.empty() ? glm::vec3(0.0f) : shot->victims.front().hit.point;
  FireBullet(point, [this, shot] { ApplyShotWithSlowMotion(shot); });
}

// Shows one bullet entity per call, hit or miss. An empty onArrive stays empty, so a miss flies to
// its point and triggers nothing. Callers may capture this in onArrive, since the wrapper tests
// the controller's alive check before running it.
void LevelController::FireBullet(const glm::vec3& point, core::EventAction onArrive) {
  const engine::ObjectHandle start = m_Camera != nullptr ? m_Camera->GetScopeCameraNode() : engine::ObjectHandle();
  core::EventAction action;
  if (onArrive) {
    // The bullet may land after this controller has been released.
    action = [alive = Alive(), onArrive = std::move(onArrive)] {
      if (alive()) {
        onArrive();
      }
    };
  }
  ShowEntity(static_cast<int>(PlayerBulletEntity::kEntityType), typeid(PlayerBulletEntity), nullptr,
             PlayerBulletEntity::CreateShowData(start, point, std::move(action)));
}

void LevelController::ApplyShotWithSlowMotion(const std::shared_ptr<ShotRecord>& shot) {
  // ApplyShot would also ignore a second arrival but cannot report it, so without this test a
  // repeated arrival would start slow motion again.
  if (shot->applied) {
    return;
  }
  ApplyShot(*shot);
  if (shot->slowMotionRequested) {
    StartSlowMotion();
  }
}

void LevelController::ApplyShot(ShotRecord& shot) {
  if (shot.applied) {
    return;
  }
  // Set before any damage is dealt, so a call that comes back here while the hits are being
  // handled finds the shot already done. The order below matters too: kill kinds must be on the
  // targets before damage can kill them, and the fail check looks at who died.
  shot.applied = true;
  TagKillKinds(shot);
  DamageVictims(shot);
  FailCheckAfterShot(shot);
}

void LevelController::TagKillKinds(ShotRecord& shot) {
  if (shot.victims.size() >= 2 && shot.victims.front().isHuman) {
    TagMultiKill(shot);
  }
}

// The nearest victim alone gets DoubleKill and the rest get Normal: three victims give one
// DoubleKill and two Normal. If the nearest is already gone, the tag is not passed on. The session
// count rises by one per shot, not per victim.
void LevelController::TagMultiKill(ShotRecord& shot) {
  bool first = true;
  for (ShotVictim& victim : shot.victims) {
    if (victim.alive && victim.alive()) {
      victim.target->AddKillKind(first ? core::KillKind::DoubleKill : core::KillKind::Normal);
    }
    first = false;
  }
  if (m_Session != nullptr) {
    m_Session->MultiKillCount += 1;
  }
}

void LevelController::DamageVictims(ShotRecord& shot) {
  for (ShotVictim& victim : shot.victims) {
    // A target hidden while the bullet flew takes nothing.
    if (victim.alive && victim.alive()) {
      // The attack is not shared out: with an attack of 50 and two victims, each is given the full
      // 50.
      victim.target->OnShotHit(shot.attack, victim.hit);
    }
  }
}

void LevelController::FailCheckAfterShot(const ShotRecord& shot) {
  // Damage that has already taken the level out of play gets no second verdict from here.
  if (m_LevelModule == nullptr || !m_LevelModule->IsInPlay()) {
    return;
  }
  // A human the shot killed leaves play through its target-gone event, whose handler counts the
  // kill and only then runs the check, so a last bullet's kill still counts toward the continue
  // offer. Any other first victim, or humans only wounded by a last bullet, are checked here.
  if (!shot.victims.empty() && shot.victims.front().isHuman) {
    const bool killed = std::any_of(shot.victims.begin(), shot.victims.end(), [](const ShotVictim& victim) {
      return victim.alive && victim.alive() && victim.target->IsDead();
    });
    if (killed) {
      return;
    }
  }
  m_LevelModule->CheckOutOfBulletsFail();
}

// A further slow hit during recovery drops the speed again and restarts the clock, so the recovery
// time begins anew instead of adding up.
void LevelController::StartSlowMotion() {
  SetGameSpeed(kSlowMotionSpeed);
  m_SlowMotionRecovering = true;
  m_RecoveryElapsed = 0.0f;
}

void LevelController::StopSlowMotion() { SetGameSpeed(1.0f); }

// Expects real seconds; scaled time would let slow motion delay its own recovery. For example, at
// speed 0.2 with a rate of 0.5, a step of 0.1 seconds raises it to 0.25. The cap at 1 keeps a long
// step from speeding the game up.
void LevelController::UpdateSlowMotionRecovery(float realElapsedSeconds) {
  if (!m_SlowMotionRecovering) {
    return;
  }
  m_RecoveryElapsed += realElapsedSeconds;
  if (framework::BaseComponent* base = core::GameManager::Base(); base != nullptr && base->GetGameSpeed() < 1.0f) {
    SetGameSpeed(std::min(1.0f, base->GetGameSpeed() + m_RecoveryRate * realElapsedSeconds));
  }
  // Once the duration is exceeded the speed is set to normal, however far the ramp has come.
  if (m_RecoveryElapsed > m_RecoveryDuration) {
    m_SlowMotionRecovering = false;
    m_RecoveryElapsed = 0.0f;
    StopSlowMotion();
  }
}

}  // namespace sniper::level
