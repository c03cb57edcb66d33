/*
 * Runs the helicopter that carries the player through one show. Showing it takes the flight path
 * from the show data and builds a state machine, which starts in flight when the path has length
 * and idle otherwise. After that the move state links events and machine: a move request only
 * writes it, and the hover state reads it on its next update to take off again. Pausing sets a
 * flag for the flight state and stops the animator. Hiding drops the machine and forgets the
 * show's data and path.
 */
#include "targets/vehicles/PlayerHelicopterEntity.h"

#include "core/entity/PlayerShowData.h"
#include "core/events/LevelFlowEvents.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplinePath.h"
#include "targets/vehicles/PlayerHelicopterStates.h"
#include "targets/vehicles/VehicleParts.h"
#include "targets/vehicles/VehicleRig.h"

namespace sniper::targets {

PlayerHelicopterEntity::~PlayerHelicopterEntity() = default;

void PlayerHelicopterEntity::OnInit(const std::any& userData) {
  EntityLogicEx::OnInit(userData);
  m_States.clear();
  engine::GameObject* object = GetGameObject();
  m_BodyAnimator = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
  // Without an object or a rig the shadow handle is left as it is, and BindLevelData skips a
  // handle that leads to no object.
  if (const VehicleRig* rig = object != nullptr ? object->GetComponent<VehicleRig>() : nullptr) {
    m_ShadowNode = rig->m_ShadowNode;
  }
}

void PlayerHelicopterEntity::OnShow(const std::any& userData) {
  EntityLogicEx::OnShow(userData);
  SubscribeEvent(core::PlayerMoveRequestEventArgs::EventId(),
                 [this](const void*, const framework::GameEventArgs&) { OnPlayerMoveRequested(); });
  // Show data of another type casts to null, which leaves the helicopter without a path and so
  // idle.
  m_ShowData = dynamic_cast<const core::PlayerShowData*>(GetEntityShowData());
  m_VehiclePath = m_ShowData != nullptr ? m_ShowData->GetFlightPath() : nullptr;
  m_IsPaused = false;
  // The path has to be set by now, because creating the machine also starts it, and StartFsm
  // chooses between flying and idling by that path.
  CreateFsm();
  BindLevelData();
}

void PlayerHelicopterEntity::OnHide(bool isShutdown, const std::any& userData) {
  EntityLogicEx::OnHide(isShutdown, userData);
  m_LevelData = nullptr;
  // The machine is shut down while the show data and path are still set, so a state that is being
  // ended can still reach them through its owner.
  m_Fsm.Destroy();
  m_ShowData = nullptr;
  m_VehiclePath = nullptr;
}

void PlayerHelicopterEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  m_Fsm.Update(elapseSeconds, realElapseSeconds);
}

void PlayerHelicopterEntity::Pause() {
  m_IsPaused = true;
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 0.0f);
}

void PlayerHelicopterEntity::Resume() {
  m_IsPaused = false;
  // The speed goes back to 1, not to whatever it was before the pause.
  vehicle::SetAnimatorSpeed(GetBodyAnimator(), 1.0f);
}

void PlayerHelicopterEntity::SetMoveState(VehicleMoveState state) {
  // The previous state shifts on each call, even when the state is unchanged: setting Move twice
  // leaves both fields at Move.
  m_PreviousMoveState = m_MoveState;
  m_MoveState = state;
}

void PlayerHelicopterEntity::OnPlayerMoveRequested() {
  // The start area's request is the level's own opening move: the first flight answers it.
  const data::LevelDataModule* level = m_LevelData != nullptr ? m_LevelData : vehicle::LevelModule();
  const auto* session = level != nullptr ? dynamic_cast<const data::LevelSessionData*>(level->GetCurrentRun()) : nullptr;
  // With no level module or no current run there is no start area to respect, so the request goes
  // through.
  if (session != nullptr && session->IsStartArea()) {
    return;
  }
  SetMoveState(VehicleMoveState::Move);
}

void PlayerHelicopterEntity::StartFsm() {
  const engine::SplinePath* path = GetVehiclePath();
  // A path of zero length counts as no path.
  if (path != nullptr && path->GetLength() > 0.0f) {
    StartFlying();
  } else {
    StartIdle();
  }
}

void PlayerHelicopterEntity::StartFlying() {
  SetMoveState(VehicleMoveState::Move);
  m_Fsm.Start<PlayerHelicopterFlyState>();
}

void PlayerHelicopterEntity::StartIdle() {
  SetMoveState(VehicleMoveState::Idle);
  m_Fsm.Start<PlayerHelicopterIdleState>();
}

void PlayerHelicopterEntity::BuildStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<PlayerHelicopterIdleState>());
  m_States.push_back(std::make_unique<PlayerHelicopterFlyState>());
  m_States.push_back(std::make_unique<PlayerHelicopterHoverState>());
}

void PlayerHelicopterEntity::CreateFsm() {
  BuildStates();
  const engine::GameObject* object = GetGameObject();
  // The machine takes the states over, so a later machine needs a new BuildStates call first.
  m_Fsm.Create(object != nullptr ? object->GetName() : ObjectNameFor(GetEntityId()), this, std::move(m_States));
  m_States.clear();
  // Starting comes last because OwnedFsm ignores Start while it holds no machine.
  StartFsm();
}

void PlayerHelicopterEntity::BindLevelData() {
  m_LevelData = vehicle::LevelModule();
  const int layer = engine::Layers::NameToLayer(kShadowLayer);
  // A negative layer means the name is unknown; the shadow then keeps the layer it has.
  if (engine::GameObject* shadow = m_ShadowNode.Get(); shadow != nullptr && layer >= 0) {
    shadow->SetLayer(layer);
  }
}

engine::SplinePath* PlayerHelicopterEntity::GetVehiclePath() const { return m_VehiclePath.Get(); }

engine::Transform* PlayerHelicopterEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

}  // namespace sniper::targets

namespace sniper::targets {

engine::Animator* PlayerHelicopterEntity::GetBodyAnimator() const { return m_BodyAnimator.Get(); }

}  // namespace sniper::targets
