/*
 * Runs an armed soldier's life, from finding its rig nodes to dying and leaving the level. Showing
 * the entity resets what the last life changed, and its states, stepped from the entity's update,
 * call back into it for animation, aiming and bursts. A burst becomes three timed shots that share
 * one list of offsets, and each is sent as a show request over the event bus. Damage entry points
 * record how the soldier was hit before applying the damage, because the body push reads those
 * flags at death. Delayed work carries an alive check, since it can come due after the soldier is
 * gone.
 */
#include "targets/human/TerroristTargetEntity.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/entity/EnemyShotShowData.h"
#include "core/entity/PathTargetShowData.h"
#include "core/entity/TargetShowData.h"
#include "core/events/EntityEvents.h"
#include "core/ids/EntityTypeId.h"
#include "core/ids/SoundId.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/layout/TargetStance.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/server/ServerSettings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/MathUtil.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "targets/BodyColliderScript.h"
#include "targets/effects/AutoHideParticleEntity.h"
#include "targets/effects/TargetMuzzleFlashSet.h"
#include "targets/human/IHandIkDriver.h"
#include "targets/human/IHumanRagdoll.h"
#include "targets/human/TerroristStates.h"
#include "targets/ports/HumanTargetPorts.h"

namespace sniper::targets {

namespace {

// RaiseEnemyFire adds 0 to 4 to enemy_bullet1, so that many sound ids must follow one another in
// the enum.
constexpr int kEnemyBulletSoundCount = 5;
// A percentage, compared with a draw from 0 to 100 once per burst.
constexpr float kEnemyFireChance = 50.0f;

// Searches depth first: a child is tested before its own descendants, and those before the next
// sibling. With duplicate names the first in that order wins. The parent itself is not tested.
engine::Transform* Find(engine::Transform& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
    engine::Transform& child = parent.GetChild(i);
    if (child.GetGameObject().GetName() == name) {
      return &child;
    }
    if (engine::Transform* below = Find(child, name)) {
      return below;
    }
  }
  return nullptr;
}

// Takes over the event arguments: they go to the bus or, when there is none, back to the pool.
// Callers must not use them afterwards.
void Fire(const void* sender, framework::GameEventArgs* e) {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    framework::ReferencePool::Release(e);
    return;
  }
  bus->Fire(sender, e);
}

void PlaySound(core::SoundId sound) {
  core::SoundHelper::PlaySoundOnEntity(core::GameManager::Sound(), sound);
}

// Null when there is no level module, no current run, or a run of another type, so each caller has
// to test the result.
data::LevelSessionData* RunningSession(const data::LevelDataModule* level) {
  return level != nullptr ? dynamic_cast<data::LevelSessionData*>(level->GetCurrentRun()) : nullptr;
}

bool Contains(const std::vector<core::KillKind>& kinds, core::KillKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

TerroristTargetEntity::~TerroristTargetEntity() = default;

engine::Random& TerroristTargetEntity::Rng() {
  // The fallback is one generator shared by all soldiers, and its fixed seed gives the same
  // sequence in each run of the program. The game's generator is looked up on each call, so it
  // takes over as soon as it exists.
  static engine::Random own{7};
  engine::Random* shared = core::GameManager::Random();
  return shared != nullptr ? *shared : own;
}

void TerroristTargetEntity::OnInit(const std::any& userData) {
  HumanTargetEntity::OnInit(userData);
  m_States.clear();
  if (engine::GameObject* object = GetGameObject()) {
    engine::Transform* aim = Find(object->GetTransform(), kAimTargetName);
    engine::Transform* muzzle = Find(object->GetTransform(), kMuzzleName);
    engine::Transform* box = Find(object->GetTransform(), kBodyBoxName);
    // A node the rig lacks leaves an empty handle. The getters then return null, and aiming, flash
    // and body box are skipped without stopping the soldier.
    m_AimIKTarget = aim != nullptr ? aim->GetGameObject().GetHandle() : engine::ObjectHandle();
    m_MuzzlePoint = muzzle != nullptr ? muzzle->GetGameObject().GetHandle() : engine::ObjectHandle();
    m_BodyBox = box != nullptr ? box->GetGameObject().GetComponent<engine::Collider>() : nullptr;
    m_FireMuzzleFlash = muzzle != nullptr ? muzzle->GetGameObject().GetComponent<TargetMuzzleFlashSet>() : nullptr;
  }
}

void TerroristTargetEntity::OnShow(const std::any& userData) {
  HumanTargetEntity::OnShow(userData);
  // The previous death switched the box off and may have left hit flags set, so both are restored
  // before the new life.
  ResetBodyBox();
  if (IHandIkDriver* ik = GetIkDriver()) {
    ik->SetIkActive(true);
  }
  StopOutlineTimer();
}

void TerroristTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  HumanTargetEntity::OnHide(isShutdown, userData);
  // A night outline timer may still be pending when the body is hidden.
  StopOutlineTimer();
  if (IHandIkDriver* ik = GetIkDriver()) {
    ik->SetIkActive(false);
  }
}

void TerroristTargetEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  HumanTargetEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  // The machine exists only between CreateFsm and DestroyFsm, while updates may come outside that
  // span.
  if (m_Fsm != nullptr) {
    m_Fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void TerroristTargetEntity::ShowHitTips(bool isHuman) {
  const data::LevelSessionData* session = RunningSession(GetLevelModule());
  // Tips pass on to the base only in a session with a single attention group; without a session
  // none are shown.
  if (session != nullptr && session->IsSingleAttentionGroup) {
    HumanTargetEntity::ShowHitTips(isHuman);
  }
}

void TerroristTargetEntity::SetOutlineVisible(bool visible) {
  // Hiding by any route also drops the pending timer. Showing leaves it in place, so a timer
  // already running will still switch the outline off.
  if (!visible) {
    StopOutlineTimer();
  }
  HumanTargetEntity::SetOutlineVisible(visible);
}

void TerroristTargetEntity::OnShotHit(float damage, const engine::RaycastHit& hit) {
  // The flags are set before the base call so that a death reached inside it sees a plain shot,
  // not the mark of an earlier blast.
  m_IsBlastHit = false;
  m_SkipDeathPush = false;
  HumanTargetEntity::OnShotHit(damage, hit);
  engine::Transform* parent = hit.GetTransform();
  ShowBloodEffect(hit.point, hit.normal,
                  parent != nullptr ? parent->GetGameObject().GetHandle() : engine::ObjectHandle());
}

void TerroristTargetEntity::OnExplosionHit(float damage, const glm::vec3& origin) {
  // PushDeadBody needs the origin and the flag if this damage kills, so both are stored before
  // TakeDamage.
  m_BlastOrigin = origin;
  m_IsBlastHit = true;
  m_SkipDeathPush = false;
  TakeDamage(damage);
}

void TerroristTargetEntity::ApplyDamage(float damage) {
  // This damage has no hit point or origin to push from, so the push is marked to be skipped;
  // SkipsDeathPush exposes the flag.
  m_SkipDeathPush = true;
  TakeDamage(damage);
}

void TerroristTargetEntity::Die() {
  HumanTargetEntity::Die();
  // Any earlier timer is cancelled first, because scheduling overwrites the only handle through
  // which it could be stopped.
  StopOutlineTimer();
  ScheduleOutlineOff();
}

void TerroristTargetEntity::OnDying() {
  if (engine::Collider* box = GetBodyBox()) {
    // Stays off until ResetBodyBox enables it at the next show.
    box->SetEnabled(false);
  }
}

void TerroristTargetEntity::ReportKill() {
  HumanTargetEntity::ReportKill();
  ReleaseFromCarrierAndCountHead();
}

void TerroristTargetEntity::ReleaseFromCarrierAndCountHead() {
  if (framework::EntityManager* entities = core::GameManager::Entity()) {
    // A soldier carried by another entity is detached, so the body no longer moves with its
    // carrier.
    if (entities->GetParentEntity(GetEntityId()) != nullptr) {
      entities->DetachEntity(GetEntityId());
    }
  }
  const std::vector<core::KillKind>& kinds = GetKillKinds();
  const bool doubleKill = Contains(kinds, core::KillKind::DoubleKill);
  // A head kill alone plays headshot and then EnemyImpact. Together with a double kill it is still
  // counted, but only enemy_killcombo2 is heard.
  if (Contains(kinds, core::KillKind::HeadKill)) {
    if (data::LevelSessionData* session = RunningSession(GetLevelModule())) {
      session->HeadKillCount += 1;
    }
    if (!doubleKill) {
      PlaySound(core::SoundId::headshot);
    }
  }
  PlaySound(doubleKill ? core::SoundId::enemy_killcombo2 : core::SoundId::EnemyImpact);
}

void TerroristTargetEntity::PushDeadBody(engine::Transform& self) {
  if (!m_IsBlastHit) {
    HumanTargetEntity::PushDeadBody(self);
    return;
  }
  if (IHumanRagdoll* ragdoll = GetRagdoll()) {
    // The velocity points from the blast to the body, with lift added along the body's up axis. An
    // upright soldier 2 units from the origin along x gets (2, lift, 0) times the push scale.
    const glm::vec3 velocity =
        (self.GetPosition() - m_BlastOrigin + self.Up() * m_BlastLiftForce) * m_BlastPushScale;
    ragdoll->RequestRagdoll(ragdoll->GetBoneIndices(), velocity, std::nullopt, false);
  }
}

void TerroristTargetEntity::BuildStates() {
  m_States.clear();
  // StartFsm selects the first state by type, so the order in this list does not decide where the
  // machine begins.
  m_States.push_back(std::make_unique<TerroristStartState>());
  m_States.push_back(std::make_unique<TerroristHoldPoseState>());
  m_States.push_back(std::make_unique<TerroristDeadState>());
  m_States.push_back(std::make_unique<TerroristLookoutState>());
  m_States.push_back(std::make_unique<TerroristPatrolState>());
  m_States.push_back(std::make_unique<TerroristRunState>());
  m_States.push_back(std::make_unique<TerroristShootState>());
}

void TerroristTargetEntity::StartFsm() {
  if (m_Fsm == nullptr) {
    return;
  }
  const core::PathTargetShowData* data = GetShowData();
  // Without show data the soldier counts as standing and begins in the start state.
  const data::TargetStance stance = data != nullptr ? data->GetStance() : data::TargetStance::Stand;
  if (stance == data::TargetStance::Crouch || stance == data::TargetStance::Prone) {
    m_Fsm->Start<TerroristHoldPoseState>();
  } else {
    m_Fsm->Start<TerroristStartState>();
  }
  SetBehaviour(TargetBehaviour::StandLook);
}

void TerroristTargetEntity::CreateFsm() {
  BuildStates();
  const engine::GameObject* object = GetGameObject();
  m_Fsm = std::make_unique<Machine>(object != nullptr ? object->GetName() : ObjectNameFor(GetEntityId()),
                                    this, std::move(m_States));
  // The states now belong to the machine. A moved-from vector has unspecified content, so it is
  // emptied explicitly.
  m_States.clear();
  StartFsm();
}

void TerroristTargetEntity::DestroyFsm() {
  if (m_Fsm != nullptr) {
    // Shutdown comes before the reset, while the machine and its states still exist. A repeated
    // call finds no machine and only clears the list.
    m_Fsm->Shutdown();
    m_Fsm.reset();
  }
  m_States.clear();
}

void TerroristTargetEntity::ForceRagdoll() {
  if (engine::Collider* box = GetBodyBox()) {
    box->SetEnabled(false);
  }
  HumanTargetEntity::ForceRagdoll();
}

void TerroristTargetEntity::FireBurstWithFlash(const glm::vec3& aimPoint, bool rightSide) {
  // The flash plays once per burst, not per shot, and a rig without one still fires.
  if (TargetMuzzleFlashSet* flash = m_FireMuzzleFlash.Get()) {
    flash->Play();
  }
  FireBurst(aimPoint, rightSide);
}

void TerroristTargetEntity::FireBurst(const glm::vec3& aimPoint, bool rightSide) {
  // Rolled once for the whole burst, so at most one of its three shots can raise the enemy fire
  // event.
  const bool raise = Rng().Range(0.0f, 100.0f) < kEnemyFireChance;
  // The shots run after this function has returned, so the list is shared by their closures. Each
  // shot removes the offset it uses, which keeps the three apart.
  auto offsets = std::make_shared<std::vector<float>>(std::vector<float>{0.3f, 0.5f, 1.0f});
  core::GameTimerComponent* timers = core::GameManager::Timer();
  for (int i = 0; i < 3; ++i) {
    auto shot = [this, offsets, aimPoint, i, rightSide, raise] {
      FireEnemyShot(aimPoint, *offsets, i, rightSide, raise);
    };
    // With timers the shots are due at 0, 0.11 and 0.22 s. Without them all three are fired at
    // once, within this call.
    if (timers == nullptr) {
      shot();
      continue;
    }
    timers->AddTimer(static_cast<float>(i) * kShotSpacingSeconds, shot, nullptr, false, false,
                     GetAliveCheck());
  }
}

void TerroristTargetEntity::FireEnemyShot(const glm::vec3& aimPoint, std::vector<float>& sideOffsets,
                                          int shotIndex, bool rightSide, bool raiseEnemyFire) {
  // Checked again for each shot, because the level may have changed or the soldier died since the
  // burst began. A death after the first shot silences the other two.
  if (GetLevelState() != core::LevelState::Normal || IsDead() || sideOffsets.empty()) {
    return;
  }
  PlaySound(core::SoundId::enemy_Shoot);
  // Only the third shot carries the burst's roll, so if that shot is not fired the burst raises
  // nothing.
  const bool arrivalRaises = raiseEnemyFire && shotIndex == 2;
  // The pick is used as an index, so the integer Range must leave out its upper end: with three
  // offsets left it may give 0, 1 or 2.
  const int pick = Rng().Range(0, static_cast<int>(sideOffsets.size()));
  const float offset = sideOffsets[static_cast<std::size_t>(pick)];
  sideOffsets.erase(sideOffsets.begin() + pick);
  const float side = rightSide ? 1.0f : -1.0f;
  // The offset widens the side already chosen for the aim point. Aiming at (11, 1.6, 4) on the
  // right with offset 0.3 gives (11.3, 1.1, 4).
  const glm::vec3 target(aimPoint.x + side * offset, aimPoint.y - kShotDrop, aimPoint.z);
  // A rig without a muzzle fires from the entity's own transform. Only when that is missing too is
  // the shot dropped for want of a muzzle.
  const engine::Transform* muzzle = GetMuzzle() != nullptr ? GetMuzzle() : GetTransform();
  const std::type_info* bulletLogic = ports::HumanTargetPorts::EnemyBulletLogic();
  if (muzzle == nullptr || bulletLogic == nullptr) {
    core::GameLog::Error("TerroristTargetEntity: entity {} drops its shot: no {}", GetEntityId(),
                         muzzle == nullptr ? "muzzle" : "enemy bullet logic");
    return;
  }
  // The check is copied into the callback because the bullet can land after the soldier is gone;
  // it must pass before any member is touched.
  const framework::AliveCheck alive = GetAliveCheck();
  core::EventAction arrival = [this, alive, arrivalRaises] {
    if (alive()) {
      OnEnemyShotArrived(arrivalRaises);
    }
  };
  core::EnemyShotShowData* data =
      core::EnemyShotShowData::Create(muzzle->GetPosition(), muzzle->GetRotation(), target, kEnemyShotSpeed,
                                      kEnemyShotLifetimeSeconds, std::move(arrival));
  Fire(this, core::ShowEntityRequestEventArgs::Create(
                 static_cast<int>(core::EntityTypeId::NormalTargetBullet), bulletLogic, nullptr, data));
}

void TerroristTargetEntity::OnEnemyShotArrived(bool raise) {
  if (raise) {
    RaiseEnemyFire();
  }
}

void TerroristTargetEntity::RaiseEnemyFire() {
  Fire(this, core::EnemyFireEventArgs::Create());
  const int n = Rng().Range(0, kEnemyBulletSoundCount);
  PlaySound(static_cast<core::SoundId>(static_cast<int>(core::SoundId::enemy_bullet1) + n));
}

void TerroristTargetEntity::ScheduleOutlineOff() {
  const data::LevelDataModule* level = GetLevelModule();
  bool night = false;
  if (level != nullptr && level->IsLevelRunning()) {
    const data::LevelInfo* info = level->GetLevelInfo(level->GetRunningLevelId());
    // A missing level info counts as day.
    night = info != nullptr && info->GetIsNight() > 0;
  }
  const data::LevelSessionData* session = RunningSession(level);
  const bool killCam = session != nullptr && session->IsKillCamShot;
  core::GameTimerComponent* timers = core::GameManager::Timer();
  // Only at night, outside a kill cam shot and with timers available, does the outline outlast the
  // death, by 2 s. Otherwise it goes off at once.
  if (night && !killCam && timers != nullptr) {
    m_OutlineOffTimer = timers->AddTimer(
        kNightOutlineSeconds, [this] { HideOutline(); }, nullptr, false, false, GetAliveCheck());
    return;
  }
  SetOutlineVisible(false);
}

void TerroristTargetEntity::StopOutlineTimer() {
  if (m_OutlineOffTimer != nullptr) {
    core::GameUtility::CancelTimer(m_OutlineOffTimer);
    // Clearing the handle makes further calls do nothing and lets HasPendingOutlineOff report
    // false.
    m_OutlineOffTimer.reset();
  }
}

void TerroristTargetEntity::ResetBodyBox() {
  // The flags are cleared ahead of the null test so that a rig without a body box also starts its
  // new life with none set.
  m_IsBlastHit = false;
  m_SkipDeathPush = false;
  engine::Collider* box = GetBodyBox();
  if (box == nullptr) {
    return;
  }
  box->SetEnabled(true);
  const int layer = engine::Layers::NameToLayer(kBodyBoxLayer);
  // A negative index means the layer name is unknown; the box then keeps the layer it has.
  if (layer >= 0) {
    box->GetGameObject().SetLayer(layer);
  }
}

void TerroristTargetEntity::ShowBloodEffect(const glm::vec3& point, const glm::vec3& normal,
                                            engine::ObjectHandle parent) {
  if (data::ServerSettings::GetInstance().IsHitEffectOff()) {
    return;
  }
  // A hit without a surface normal keeps the effect unturned.
  const glm::quat rotation =
      glm::length(normal) > engine::math::kEpsilon
          ? engine::math::FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(normal))
          : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // The effect is requested under the object that was hit, so blood on a moving limb can stay with
  // it. An empty handle means no parent was found.
  Fire(this, core::ShowEntityRequestEventArgs::Create(
                 static_cast<int>(core::EntityTypeId::Blood), &typeid(AutoHideParticleEntity), nullptr,
                 core::TargetShowData::CreateUnder(parent, core::SoundId::None, point, rotation)));
}

bool TerroristTargetEntity::IsAlerted() const {
  const data::TargetDataModule* targets = GetTargetModule();
  return targets != nullptr && targets->IsTriggered();
}

bool TerroristTargetEntity::IsShootingViewActive() const {
  const data::LevelDataModule* level = GetLevelModule();
  return level != nullptr && level->IsShooting();
}

core::LevelState TerroristTargetEntity::GetLevelState() const {
  const data::LevelDataModule* level = GetLevelModule();
  // None differs from Normal, so without a level module FireEnemyShot refuses to fire.
  return level != nullptr ? level->GetCurrentState() : core::LevelState::None;
}

bool TerroristTargetEntity::RidesAnotherTarget() const {
  const engine::Transform* self = GetTransform();
  const engine::Transform* parent = self != nullptr ? self->GetParent() : nullptr;
  // Only the direct parent is examined, and it counts only if its object belongs to a targetable
  // entity.
  return parent != nullptr && dynamic_cast<TargetableEntity*>(FromObject(parent->GetGameObject())) != nullptr;
}

engine::Collider* TerroristTargetEntity::GetBodyBox() const {
  return m_BodyBox.Get();
}

engine::Transform* TerroristTargetEntity::GetMuzzle() const {
  // The handle is resolved at each call rather than kept as a pointer, so callers must test for
  // null every time.
  engine::GameObject* muzzle = m_MuzzlePoint.Get();
  return muzzle != nullptr ? &muzzle->GetTransform() : nullptr;
}

engine::Transform* TerroristTargetEntity::GetAimTarget() const {
  engine::GameObject* aim = m_AimIKTarget.Get();
  return aim != nullptr ? &aim->GetTransform() : nullptr;
}

engine::SplinePath* TerroristTargetEntity::GetPatrolPath() const {
  const core::PathTargetShowData* data = GetShowData();
  return data != nullptr ? data->GetPatrolPath() : nullptr;
}

bool TerroristTargetEntity::HasAnimParam(std::string_view name) const {
  const engine::Animator* animator = GetBodyAnimator();
  // The controller is tested before the parameter is looked up. A true result also proves the
  // animator exists, which lets the setters below use it without a test of their own.
  return animator != nullptr && animator->GetController() != nullptr && animator->HasParameter(name);
}

void TerroristTargetEntity::SetAnimFloat(std::string_view name, float value) const {
  if (HasAnimParam(name)) {
    GetBodyAnimator()->SetFloat(name, value);
  }
}

float TerroristTargetEntity::GetAnimFloat(std::string_view name) const {
  // A missing parameter reads as 0, so the shooting state then begins its aim from zero angles.
  return HasAnimParam(name) ? GetBodyAnimator()->GetFloat(name) : 0.0f;
}

void TerroristTargetEntity::SetAnimBool(std::string_view name, bool value) const {
  if (HasAnimParam(name)) {
    GetBodyAnimator()->SetBool(name, value);
  }
}

void TerroristTargetEntity::SetAnimTrigger(std::string_view name) const {
  if (HasAnimParam(name)) {
    GetBodyAnimator()->SetTrigger(name);
  }
}

void TerroristTargetEntity::ResetAnimTrigger(std::string_view name) const {
  if (HasAnimParam(name)) {
    GetBodyAnimator()->ResetTrigger(name);
  }
}

bool TerroristTargetEntity::IsBaseLayerInTransition() const {
  // Layer 0 is queried only once the animator is known to have a controller and at least one
  // layer; otherwise the answer is no transition.
  const engine::Animator* animator = GetBodyAnimator();
  return animator != nullptr && animator->GetController() != nullptr && animator->GetLayerCount() > 0 &&
         animator->IsInTransition(0);
}

}  // namespace sniper::targets
