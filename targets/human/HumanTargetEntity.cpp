/*
 * Carries a human target through its life on a reusable rig: initialisation finds the rig's
 * components, showing puts it back under animation, loads its health and creates the state
 * machine, and hiding undoes this for the next show. A shot stores its hit before the damage is
 * taken, and a death that pushes the body reads that hit to choose the ragdoll and the bone.
 * Components are held through handles and resolved at each use, so the getters may return null and
 * the callers here test for it. m_RagdollPushed limits the push to one per life until ResetRagdoll
 * clears it.
 */
#include "targets/human/HumanTargetEntity.h"

#include "core/GameManager.h"
#include "core/entity/PathTargetShowData.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/level/TargetInfo.h"
#include "data/modules/DataComponent.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/BodyColliderScript.h"
#include "targets/PlainTargetEntity.h"
#include "targets/TargetBodyPart.h"
#include "targets/human/IHandIkDriver.h"
#include "targets/human/IHumanRagdoll.h"
#include "targets/ports/HumanTargetPorts.h"
#include "targets/ports/IKillTaskRecorder.h"

namespace sniper::targets {

namespace {

// A hit collider without a body-collider marker pushes this bone.
constexpr int kUnmarkedPartIndex = 1;

// Returns the component rather than the interface, because the members hold component handles;
// GetRagdoll and GetIkDriver cast again on each call. The first match wins.
template <typename TInterface>
engine::Component* FindByInterface(const engine::GameObject& object) {
  for (engine::Component* component : object.GetComponentsInChildren<engine::Component>(true)) {
    if (TInterface::Of(component) != nullptr) {
      return component;
    }
  }
  return nullptr;
}

// Walks depth first, so an anchor comes before those nested under it. The transform passed in is
// not tested itself, only what lies below it.
void CollectAnchors(const engine::Transform& transform, std::vector<engine::ObjectHandle>& anchors) {
  for (std::size_t i = 0; i < transform.GetChildCount(); ++i) {
    const engine::GameObject& child = transform.GetChild(i).GetGameObject();
    if (child.GetName() == PlainTargetEntity::kHitTipAnchorName) {
      anchors.push_back(child.GetHandle());
    }
    CollectAnchors(child.GetTransform(), anchors);
  }
}

// Null both when there is no data component and when it has no such module, so callers need a
// single test.
template <typename TModule>
TModule* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<TModule>() : nullptr;
}

}  // namespace

HumanTargetEntity::~HumanTargetEntity() = default;

void HumanTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  // Cleared before the object test, so an entity without an object keeps no parts from an earlier
  // initialisation.
  m_Parts.clear();
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  m_Ragdoll = FindByInterface<IHumanRagdoll>(*object);
  const std::vector<engine::Animator*> animators = object->GetComponentsInChildren<engine::Animator>(true);
  m_BodyAnimator = animators.empty() ? nullptr : animators.front();
  m_IkDriver = FindByInterface<IHandIkDriver>(*object);
  m_NavAgent = object->GetComponent<engine::NavMeshAgent>();
  for (TargetBodyPart* part : object->GetComponentsInChildren<TargetBodyPart>(true)) {
    m_Parts.emplace_back(part);
  }
  m_HitTipAnchors.clear();
  CollectAnchors(object->GetTransform(), m_HitTipAnchors);
}

void HumanTargetEntity::OnShow(const std::any& userData) {
  // A rig may gain its ragdoll or IK driver after the first initialisation.
  if (const engine::GameObject* object = GetGameObject(); object != nullptr) {
    if (GetRagdoll() == nullptr) {
      m_Ragdoll = FindByInterface<IHumanRagdoll>(*object);
    }
    if (GetIkDriver() == nullptr) {
      m_IkDriver = FindByInterface<IHandIkDriver>(*object);
    }
  }
  ResetRagdoll();
  TargetableEntity::OnShow(userData);
  if (GetShowData() == nullptr) {
    return;
  }
  // Needs the show data checked just above, and runs before CreateFsm so that a machine built
  // there finds the kind, modules and health in place.
  LoadTargetData();
  for (TargetBodyPart* part : GetBodyParts()) {
    if (engine::Collider* collider = part->m_HitCollider.Get()) {
      collider->SetEnabled(true);
    }
  }
  CreateFsm();
  m_RagdollPushed = false;
  // Comes after CreateFsm, so a blend-end handler registered while the machine is being created
  // would be dropped here too.
  if (IHumanRagdoll* ragdoll = GetRagdoll()) {
    ragdoll->ClearBlendEndSubscribers();
  }
}

// Leaves the rig ready for reuse: under animation, animator enabled, agent off, no state machine,
// and through Resume a playback speed of 1 even if the target was hidden while paused.
void HumanTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  ResetRagdoll();
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetEnabled(true);
  }
  TargetableEntity::OnHide(isShutdown, userData);
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    agent->SetEnabled(false);
  }
  DestroyFsm();
  Resume();
}

// The show data must not be null. Without a target row the kind and modules are still set, but the
// health keeps its earlier value.
void HumanTargetEntity::LoadTargetData() {
  const core::PathTargetShowData* data = GetShowData();
  m_Kind = data->GetTargetKind();
  m_TargetModule = FindModule<data::TargetDataModule>();
  m_LevelModule = FindModule<data::LevelDataModule>();
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    agent->SetEnabled(false);
  }
  const data::TargetInfo* row = data->GetTarget();
  if (row == nullptr) {
    core::GameLog::Error("HumanTargetEntity: entity {} of kind {} has no target row; it cannot be hit",
                         GetEntityId(), core::ToString(m_Kind));
    return;
  }
  SetHealth(row->GetHealth());
}

void HumanTargetEntity::Pause() {
  TargetableEntity::Pause();
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetSpeed(0.0f);
  }
}

// Writes a speed of 1 instead of restoring the one before the pause, so a different playback speed
// has to be set again afterwards.
void HumanTargetEntity::Resume() {
  TargetableEntity::Resume();
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetSpeed(1.0f);
  }
}

void HumanTargetEntity::OnShotHit(float damage, const engine::RaycastHit& hit) {
  // Stored first because the damage may kill, and the death push reads this hit.
  SetLastShotHit(hit);
  TakeDamage(damage);
}

void HumanTargetEntity::Die() {
  // Set before the base class handles the death, so code that runs from there already sees the
  // Death behaviour.
  SetBehaviour(TargetBehaviour::Death);
  TargetableEntity::Die();
  if (ports::IKillTaskRecorder* tasks = ports::HumanTargetPorts::KillTasks()) {
    tasks->AddTaskProgress(kKillFoeTask1, 1);
    tasks->AddTaskProgress(kKillFoeTask2, 1);
  }
  OnDying();
  if (m_RagdollEnabled && !SkipsDeathPush()) {
    PushRagdoll();
  }
}

// The flag is set before the push is tried, so an attempt that finds no collider or ragdoll also
// uses up the one push of this life. The agent is switched off first, as it would otherwise go on
// steering a body that physics should move.
void HumanTargetEntity::PushRagdoll() {
  if (m_RagdollPushed) {
    return;
  }
  m_RagdollPushed = true;
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    agent->SetEnabled(false);
  }
  if (engine::Transform* self = GetTransform()) {
    PushDeadBody(*self);
  }
}

void HumanTargetEntity::PushDeadBody(engine::Transform& self) {
  const engine::Collider* collider = m_LastShotHit.GetCollider();
  if (collider == nullptr) {
    return;
  }
  const BodyColliderScript* marker = BodyColliderScript::Of(*collider);
  // The marker may name a ragdoll other than this target's own, and that one then takes the push.
  IHumanRagdoll* ragdoll =
      marker != nullptr ? IHumanRagdoll::Of(marker->m_ParentRagdollManager.Get()) : nullptr;
  // An unmarked collider belongs to the target's own rig, so its own ragdoll takes the push.
  if (ragdoll == nullptr) {
    ragdoll = GetRagdoll();
  }
  if (ragdoll == nullptr) {
    return;
  }
  // The push follows the player's view, not the hit normal; without a camera it follows the
  // target's own forward.
  const engine::Transform* view = GetViewTransform();
  const glm::vec3 forward = view != nullptr ? view->Forward() : self.Forward();
  const int part = marker != nullptr ? marker->index : kUnmarkedPartIndex;
  // With the default forces, a view along (0, 0, 1) and up (0, 1, 0), the hit bone gets (0, 0, 20)
  // and the whole body (0, 6, 6).
  ragdoll->RequestRagdoll({part}, forward * m_ShotPushForce,
                          forward * m_BackPushForce + self.Up() * m_ShotLiftForce, false);
}

engine::Transform* HumanTargetEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

engine::Transform* HumanTargetEntity::GetViewTransform() const {
  const core::PathTargetShowData* data = GetShowData();
  engine::GameObject* view = data != nullptr ? data->GetPlayerCamera().Get() : nullptr;
  return view != nullptr ? &view->GetTransform() : nullptr;
}

void HumanTargetEntity::ForceRagdoll() {
  if (IHumanRagdoll* ragdoll = GetRagdoll()) {
    ragdoll->ApplyRagdoll();
  }
}

// Setting the same value twice loses the older one: Run then Attack leaves Run as the previous
// behaviour, a second Attack leaves Attack.
void HumanTargetEntity::SetBehaviour(TargetBehaviour value) {
  m_PreviousBehaviour = m_Behaviour;
  m_Behaviour = value;
}

void HumanTargetEntity::ResetRagdoll() {
  m_RagdollPushed = false;
  if (IHumanRagdoll* ragdoll = GetRagdoll()) {
    // The request alone only asks for the blend; stepping right away carries it out within this
    // call instead of at the ragdoll's next update.
    ragdoll->RequestBlendToAnimation();
    ragdoll->Step();
  }
}

IHumanRagdoll* HumanTargetEntity::GetRagdoll() const {
  return IHumanRagdoll::Of(m_Ragdoll.Get());
}

IHandIkDriver* HumanTargetEntity::GetIkDriver() const {
  return IHandIkDriver::Of(m_IkDriver.Get());
}

engine::Animator* HumanTargetEntity::GetBodyAnimator() const {
  return m_BodyAnimator.Get();
}

engine::NavMeshAgent* HumanTargetEntity::GetNavAgent() const {
  return m_NavAgent.Get();
}

// Builds a new list on each call and leaves out parts whose handle no longer resolves, so its size
// may be below that of m_Parts.
std::vector<TargetBodyPart*> HumanTargetEntity::GetBodyParts() const {
  std::vector<TargetBodyPart*> parts;
  for (const auto& handle : m_Parts) {
    if (TargetBodyPart* part = handle.Get()) {
      parts.push_back(part);
    }
  }
  return parts;
}

TargetBodyPart* HumanTargetEntity::GetHeadPart() const {
  for (TargetBodyPart* part : GetBodyParts()) {
    if (part->IsHead()) {
      return part;
    }
  }
  return nullptr;
}

}  // namespace sniper::targets
