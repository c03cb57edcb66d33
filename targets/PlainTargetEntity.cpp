/*
 * Makes a target hittable from whatever body parts and hit-tip anchors its object carries.
 * Initialisation gathers them once as handles; each show then sets the health from the target's
 * row and turns the hit colliders on. The base class runs first in both steps, and the show relies
 * on the parts found at initialisation.
 */
#include "targets/PlainTargetEntity.h"

#include "core/entity/PathTargetShowData.h"
#include "core/utility/GameLog.h"
#include "data/level/TargetInfo.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "targets/TargetBodyPart.h"

namespace sniper::targets {

namespace {

// Walks depth first, adding a matching child before its descendants. The starting transform itself
// is not tested.
void CollectAnchors(const engine::Transform& transform, std::vector<engine::ObjectHandle>& anchors) {
  for (std::size_t i = 0; i < transform.GetChildCount(); ++i) {
    const engine::GameObject& child = transform.GetChild(i).GetGameObject();
    if (child.GetName() == PlainTargetEntity::kHitTipAnchorName) {
      anchors.push_back(child.GetHandle());
    }
    CollectAnchors(child.GetTransform(), anchors);
  }
}

}  // namespace

PlainTargetEntity::~PlainTargetEntity() = default;

void PlainTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  // Cleared so that a repeated initialisation does not list parts or anchors twice.
  m_Parts.clear();
  m_HitTipAnchors.clear();
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  for (TargetBodyPart* part : object->GetComponentsInChildren<TargetBodyPart>(true)) {
    m_Parts.emplace_back(part);
  }
  CollectAnchors(object->GetTransform(), m_HitTipAnchors);
}

void PlainTargetEntity::OnShow(const std::any& userData) {
  TargetableEntity::OnShow(userData);
  const core::PathTargetShowData* data = GetShowData();
  if (data == nullptr) {
    return;
  }
  const data::TargetInfo* row = data->GetTarget();
  if (row == nullptr) {
    core::GameLog::Error("PlainTargetEntity: entity {} of kind {} has no target row; it cannot be hit",
                         GetEntityId(), core::ToString(data->GetTargetKind()));
    return;
  }
  SetHealth(row->GetHealth());
  // Done on every show, since a reused object may come back with colliders switched off.
  for (TargetBodyPart* part : GetBodyParts()) {
    if (engine::Collider* collider = part->m_HitCollider.Get()) {
      collider->SetEnabled(true);
    }
  }
}

// Resolves the handles on each call and leaves out parts that have been destroyed. The result
// holds raw pointers, so ask again rather than store it.
std::vector<TargetBodyPart*> PlainTargetEntity::GetBodyParts() const {
  std::vector<TargetBodyPart*> parts;
  for (const auto& handle : m_Parts) {
    if (TargetBodyPart* part = handle.Get()) {
      parts.push_back(part);
    }
  }
  return parts;
}

TargetBodyPart* PlainTargetEntity::GetHeadPart() const {
  for (TargetBodyPart* part : GetBodyParts()) {
    if (part->IsHead()) {
      return part;
    }
  }
  return nullptr;
}

}  // namespace sniper::targets
