/*
 * Adds the help icon, a two-state machine and an instant level failure to the human target.
 * CreateFsm builds the states, hands them to the machine and starts it in the idle state; OnUpdate
 * then drives it until DestroyFsm. The icon is shown only through its scale: a show, a pop and a
 * hide first kill the tweens running on it, so that two tweens do not write that scale at once.
 * The icon methods do nothing once the icon object is gone.
 */
#include "targets/hostage/HostageTargetEntity.h"

#include <string_view>

#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/tween/TweenManager.h"
#include "targets/hostage/HostageStates.h"

namespace sniper::targets {

namespace {

// Searches depth first and below parent only: a child's whole subtree comes before its next
// sibling, and the first match wins.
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

engine::ObjectHandle FindHandle(engine::GameObject* root, std::string_view name) {
  engine::Transform* found = root != nullptr ? Find(root->GetTransform(), name) : nullptr;
  return found != nullptr ? found->GetGameObject().GetHandle() : engine::ObjectHandle();
}

void SetUniformScale(const engine::ObjectHandle& icon, float scale) {
  if (engine::GameObject* object = icon.Get()) {
    object->GetTransform().SetLocalScale(glm::vec3(scale));
  }
}

// x stands for all three axes, because the scale is written uniformly; a dead icon reads as 0.
float UniformScale(const engine::ObjectHandle& icon) {
  const engine::GameObject* object = icon.Get();
  return object != nullptr ? object->GetTransform().GetLocalScale().x : 0.0f;
}

// The icon's tweens are keyed by its object and die with it, so a callback never outlives the rig.
framework::TweenHandle ScaleIcon(framework::TweenManager& tweens, const engine::ObjectHandle& icon, float end,
                                 float seconds) {
  return tweens
      .DoFloat([icon] { return UniformScale(icon); },
               [icon](const float& value) { SetUniformScale(icon, value); }, end, seconds)
      .SetTarget(icon.Get())
      .SetLink([icon] { return icon.IsAlive(); });
}

void ScheduleHelpIconShrink(framework::TweenManager& tweens, const engine::ObjectHandle& icon) {
  ScaleIcon(tweens, icon, 0.0f, HostageTargetEntity::kShrinkSeconds)
      .SetDelay(HostageTargetEntity::kShrinkDelaySeconds);
}

// The shrink is queued from the pop's completion, so one call runs 0.1 s of growth, 5 s of waiting
// and 0.05 s of shrinking, about 5.15 s in all.
void PopHelpIcon(framework::TweenManager& tweens, const engine::ObjectHandle& icon) {
  framework::TweenManager* manager = &tweens;
  ScaleIcon(tweens, icon, 1.0f, HostageTargetEntity::kPopSeconds).OnComplete([manager, icon] {
    ScheduleHelpIconShrink(*manager, icon);
  });
}

void KillIconTweens(const engine::ObjectHandle& icon) {
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens != nullptr && icon.Get() != nullptr) {
    tweens->KillAll(icon.Get(), false);
  }
}

}  // namespace

HostageTargetEntity::~HostageTargetEntity() = default;

void HostageTargetEntity::OnInit(const std::any& userData) {
  HumanTargetEntity::OnInit(userData);
  m_States.clear();
  m_HelpBillboard = FindHandle(GetGameObject(), kHelpBillboardName);
  m_HelpIconRoot = FindHandle(GetGameObject(), kHelpIconRootName);
}

void HostageTargetEntity::OnShow(const std::any& userData) {
  HumanTargetEntity::OnShow(userData);
  // Killed before the reset, or a tween left from an earlier show would write over the zero.
  KillIconTweens(m_HelpIconRoot);
  SetUniformScale(m_HelpIconRoot, 0.0f);
}

void HostageTargetEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  HumanTargetEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Fsm != nullptr) {
    m_Fsm->Update(elapseSeconds, realElapseSeconds);
  }
  engine::GameObject* billboard = m_HelpBillboard.Get();
  if (billboard == nullptr) {
    return;
  }
  if (const engine::Camera* camera = engine::Camera::GetMain(billboard->GetScene())) {
    // Takes the camera's rotation and does not aim at its position, so the icon stays parallel to
    // the view plane anywhere on screen.
    billboard->GetTransform().SetRotation(camera->GetGameObject().GetTransform().GetRotation());
  }
}

void HostageTargetEntity::Die() {
  HumanTargetEntity::Die();
  if (data::LevelDataModule* level = GetLevelModule()) {
    level->FailLevelNoContinue();
  }
}

void HostageTargetEntity::BuildStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<HostageIdleState>());
  m_States.push_back(std::make_unique<HostageDeadState>());
}

void HostageTargetEntity::StartFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Start<HostageIdleState>();
  }
}

void HostageTargetEntity::CreateFsm() {
  // Shuts down a machine left from an earlier show before its replacement is made, so two never
  // run for one owner.
  DestroyFsm();
  BuildStates();
  const engine::GameObject* object = GetGameObject();
  m_Fsm = std::make_unique<Machine>(object != nullptr ? object->GetName() : ObjectNameFor(GetEntityId()),
                                    this, std::move(m_States));
  // A moved-from vector has no guaranteed content, so it is emptied outright.
  m_States.clear();
  StartFsm();
}

void HostageTargetEntity::DestroyFsm() {
  if (m_Fsm != nullptr) {
    m_Fsm->Shutdown();
    m_Fsm.reset();
  }
  m_States.clear();
}

void HostageTargetEntity::ShowHelpIcon() {
  // A second call starts over: without this, the shrink pending from the first would cut the new
  // showing short.
  KillIconTweens(m_HelpIconRoot);
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr || !m_HelpIconRoot.IsAlive()) {
    return;
  }
  PopHelpIcon(*tweens, m_HelpIconRoot);
}

void HostageTargetEntity::HideHelpIcon() {
  // A pop still running would otherwise fight the shrink and then queue a later one of its own.
  KillIconTweens(m_HelpIconRoot);
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr || !m_HelpIconRoot.IsAlive()) {
    return;
  }
  ScaleIcon(*tweens, m_HelpIconRoot, 0.0f, kShrinkSeconds).SetUnscaled(true);
}

engine::Transform* HostageTargetEntity::GetHelpIconRoot() const {
  engine::GameObject* object = m_HelpIconRoot.Get();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

engine::Transform* HostageTargetEntity::GetHelpBillboard() const {
  engine::GameObject* object = m_HelpBillboard.Get();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

}  // namespace sniper::targets
