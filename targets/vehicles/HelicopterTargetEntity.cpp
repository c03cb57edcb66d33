/*
 * Defines how the helicopter turns into a wreck and which states it flies through. Breaking swaps
 * the intact colliders and parts for launched debris, and RestoreDebris in the carrier base turns
 * the animator on again. The machine starts in the start state at each show.
 */
#include "targets/vehicles/HelicopterTargetEntity.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "targets/TargetBodyPart.h"
#include "targets/vehicles/HelicopterTargetStates.h"
#include "targets/vehicles/VehicleParts.h"

namespace sniper::targets {

namespace {

constexpr DebrisSet::Launch kHelicopterDebrisLaunch{250.0f, 20.0f, 0.5f, glm::vec3(100.0f, 0.0f, 100.0f)};

}  // namespace

HelicopterTargetEntity::~HelicopterTargetEntity() = default;

void HelicopterTargetEntity::Break() {
  SetColliderRootActive(false);
  // Colliders first: a piece without its shape is not simulated and would drop the force.
  GetDebris().SetCollidersEnabled(true);
  // Without a force point the pieces get no launch, but the intact parts are still hidden and the
  // animator still stops.
  if (const engine::GameObject* forcePoint = m_ForcePoint.Get()) {
    GetDebris().LaunchFrom(forcePoint->GetTransform().GetPosition(), kHelicopterDebrisLaunch);
  }
  SetPartObjectsActive(false);
  vehicle::SetAnimatorEnabled(GetBodyAnimator(), false);
}

void HelicopterTargetEntity::PlayBodyHitReaction(const TargetBodyPart* part) {
  CarrierTargetEntity::PlayBodyHitReaction(part);
  // The part may be null; the base reaction still runs, and only the tip is skipped.
  if (part != nullptr) {
    HideHitTip(part->m_HitTipAnchor);
  }
}

void HelicopterTargetEntity::BuildStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<HelicopterTargetStartState>());
  m_States.push_back(std::make_unique<HelicopterTargetFlyState>());
  m_States.push_back(std::make_unique<HelicopterTargetEndState>());
}

void HelicopterTargetEntity::StartFsm() { m_Fsm.Start<HelicopterTargetStartState>(); }

}  // namespace sniper::targets
