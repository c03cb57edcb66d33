/*
 * Lets a dead rider without an active ragdoll fall straight down until it meets ground.
 * DropIfShotOff checks the detached child, finds or adds the component on its object and begins
 * the fall. Each frame step then checks the same conditions again, looks for the floor, adds
 * gravity to the speed and moves the body, until it lands or the conditions fail.
 */
#include "targets/vehicles/RiderFall.h"

#include "engine/loop/FrameScheduler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "targets/DataEntityLogic.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/human/IHumanRagdoll.h"

namespace sniper::targets {

namespace {

constexpr float kGroundSearchDistance = 500.0f;
// The ray starts a little above the body, so ground level with it or slightly over it is still
// found: a body at 10 searches from 10.5 and meets ground at 10.2.
constexpr float kSearchLift = 0.5f;

// A ragdoll that took over drops the body by itself; a rig without one, or one the death did not
// push (a shot without a part), falls as a whole.
bool FallsByItself(const HumanTargetEntity& rider) {
  const IHumanRagdoll* ragdoll = rider.GetRagdoll();
  return ragdoll != nullptr && ragdoll->IsRagdolled();
}

}  // namespace

void RiderFall::Begin() {
  m_Falling = true;
  // A restarted fall must not inherit the speed of an earlier one, as the component stays on the
  // object.
  m_Speed = 0.0f;
}

void RiderFall::DropIfShotOff(framework::EntityLogic& child) {
  auto* rider = dynamic_cast<HumanTargetEntity*>(&child);
  engine::GameObject* object = rider != nullptr ? rider->GetGameObject() : nullptr;
  if (object == nullptr || !rider->IsDead() || FallsByItself(*rider)) {
    return;
  }
  auto* fall = object->GetComponent<RiderFall>();
  if (fall == nullptr) {
    fall = &object->AddComponent<RiderFall>();
  }
  fall->Begin();
}

void RiderFall::OnFrameStep(const engine::FrameContext& frame) {
  if (!m_Falling) {
    return;
  }
  const auto* rider = dynamic_cast<const HumanTargetEntity*>(DataEntityLogic::FromObject(GetGameObject()));
  // Checked every frame, since a ragdoll may take over or the rider may live again in mid-fall.
  if (rider == nullptr || !rider->IsDead() || FallsByItself(*rider)) {
    m_Falling = false;
    return;
  }
  engine::Transform& self = GetTransform();
  const glm::vec3 at = self.GetPosition();
  const engine::LayerMask ground = engine::Layers::GetMask({kGroundLayers[0], kGroundLayers[1], kGroundLayers[2],
                                                                   kGroundLayers[3]});
  engine::RaycastHit hit;
  const bool below = GetScene().GetPhysics().RaycastDown(at + glm::vec3(0.0f, kSearchLift, 0.0f),
                                                        kGroundSearchDistance, hit, ground,
                                                        engine::QueryTriggers::Ignore);
  // With nothing below, the floor is set 500 under the body: from height 20 it is -480. The search
  // is repeated next frame from the new height.
  const float floor = below ? hit.point.y : at.y - kGroundSearchDistance;
  // Speed grows before the move. With steps of 0.1 s the body drops about 0.098 in the first frame
  // and 0.196 in the second.
  m_Speed += kGravity * frame.gameDeltaSeconds;
  const float next = at.y - m_Speed * frame.gameDeltaSeconds;
  if (next <= floor) {
    // Landing sets the height to the floor itself, so a long step cannot carry the body through
    // it.
    self.SetPosition(glm::vec3(at.x, floor, at.z));
    m_Falling = false;
    return;
  }
  self.SetPosition(glm::vec3(at.x, next, at.z));
}

}  // namespace sniper::targets
