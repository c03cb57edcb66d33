/*
 * Ties the drone's state machine, its two models and its animator to the entity's life cycle.
 * Showing builds a new machine and starts it, an update advances it after the base class has run,
 * and hiding shuts it down. Breaking swaps the intact model for the broken one and launches the
 * pieces; preparing or restoring the debris swaps the models back. The models and the animator are
 * found once on init and kept as handles, which are tested for null at each use.
 */
#include "targets/vehicles/UavTargetEntity.h"

#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/TargetBodyPart.h"
#include "targets/destructibles/DestructibleRig.h"
#include "targets/vehicles/UavStates.h"

namespace sniper::targets {

namespace {

constexpr DebrisSet::Launch kUavDebrisLaunch{150.0f, 5.0f, 0.5f, glm::vec3(100.0f, 0.0f, 100.0f)};

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

void SetActive(const engine::ObjectHandle& handle, bool active) {
  if (engine::GameObject* object = handle.Get()) {
    object->SetActive(active);
  }
}

}  // namespace

UavTargetEntity::~UavTargetEntity() = default;

// The fallback is created once and shared by every caller, so later draws continue one sequence
// instead of starting it over.
engine::Random& UavTargetEntity::Rng() {
  static engine::Random own{11};
  engine::Random* shared = core::GameManager::Random();
  return shared != nullptr ? *shared : own;
}

void UavTargetEntity::OnInit(const std::any& userData) {
  VehicleTargetEntity::OnInit(userData);
  m_States.clear();
  engine::GameObject* object = GetGameObject();
  m_BodyAnimator = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
  if (const DestructibleRig* rig = object != nullptr ? object->GetComponent<DestructibleRig>() : nullptr) {
    m_IntactModel = rig->m_IntactModel;
    m_BrokenModel = rig->m_BrokenModel;
  }
}

void UavTargetEntity::OnShow(const std::any& userData) {
  VehicleTargetEntity::OnShow(userData);
  // Break turns the animator off, so a drone shown again after breaking needs it back on.
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetEnabled(true);
  }
  CreateFsm();
}

void UavTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  VehicleTargetEntity::OnHide(isShutdown, userData);
  DestroyFsm();
}

void UavTargetEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  VehicleTargetEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Fsm != nullptr) {
    m_Fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void UavTargetEntity::Pause() {
  VehicleTargetEntity::Pause();
  if (engine::Animator* animator = GetBodyAnimator()) {
    // Speed zero leaves the enabled flag alone, which Break and RestoreDebris use for their own
    // purpose.
    animator->SetSpeed(0.0f);
  }
}

void UavTargetEntity::Resume() {
  VehicleTargetEntity::Resume();
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetSpeed(1.0f);
  }
}

void UavTargetEntity::Explode(float range, float damage) {
  if (data::TargetDataModule* targets = FindModule<data::TargetDataModule>()) {
    targets->ApplyChainedBlastDamage(*this, range, damage);
  }
}

void UavTargetEntity::SetModelsBroken(bool broken) const {
  SetActive(m_IntactModel, !broken);
  SetActive(m_BrokenModel, broken);
}

void UavTargetEntity::PrepareDebris() {
  SetModelsBroken(false);
  VehicleTargetEntity::PrepareDebris();
}

void UavTargetEntity::Break() {
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetEnabled(false);
  }
  // The broken model holds the pieces, so it has to be active before they get their colliders and
  // the launch.
  SetModelsBroken(true);
  // Colliders first: a piece without its shape is not simulated and would drop the force.
  GetDebris().SetCollidersEnabled(true);
  // Without a force point the models are still swapped, but no piece is launched.
  if (const engine::GameObject* forcePoint = m_ForcePoint.Get()) {
    GetDebris().LaunchFrom(forcePoint->GetTransform().GetPosition(), kUavDebrisLaunch);
  }
  for (TargetBodyPart* part : GetHitBodies()) {
    part->GetGameObject().SetActive(false);
  }
}

void UavTargetEntity::RestoreDebris() {
  SetModelsBroken(false);
  VehicleTargetEntity::RestoreDebris();
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetEnabled(true);
  }
}

void UavTargetEntity::BuildStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<UavStartState>());
  m_States.push_back(std::make_unique<UavFlyState>());
  m_States.push_back(std::make_unique<UavHoverState>());
}

// Names the first state by type, so an override of BuildStates must still supply UavStartState or
// override this as well.
void UavTargetEntity::StartFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Start<UavStartState>();
  }
}

void UavTargetEntity::CreateFsm() {
  DestroyFsm();
  BuildStates();
  const engine::GameObject* object = GetGameObject();
  m_Fsm = std::make_unique<Machine>(object != nullptr ? object->GetName() : ObjectNameFor(GetEntityId()),
                                    this, std::move(m_States));
  // The machine owns the states now; clearing brings the moved-from vector to a known empty state.
  m_States.clear();
  StartFsm();
}

// Does nothing to a machine that was never made, so CreateFsm can call it first and a second show
// without a hide between leaves no old machine running.
void UavTargetEntity::DestroyFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Shutdown();
    m_Fsm.reset();
  }
  m_States.clear();
}

engine::Animator* UavTargetEntity::GetBodyAnimator() const {
  return m_BodyAnimator.Get();
}

engine::Transform* UavTargetEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

// False also when there is no level module.
bool UavTargetEntity::IsScopeOpening() const {
  const data::LevelDataModule* level = FindModule<data::LevelDataModule>();
  return level != nullptr && level->IsOpeningScope();
}

}  // namespace sniper::targets
