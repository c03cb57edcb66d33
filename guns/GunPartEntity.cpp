#include "guns/GunPartEntity.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace sniper::guns {

void GunPartEntity::InitPart(std::int32_t partId, core::GunPartKind kind, std::int32_t interactionType) {
  m_PartId = partId;
  m_Kind = kind;
  m_InteractionType = interactionType;
  m_Offset = glm::vec3(0.0f);
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(1.0f));
  MeasureSize();
}

engine::Transform* GunPartEntity::GetConnectPoint() const {
  engine::GameObject* point = m_ConnectPoint.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

void GunPartEntity::MoveUnder(engine::Transform& parent) {
  if (GetTransform().GetParent() != &parent) {
    GetTransform().SetParent(&parent, true);
  }
}

void GunPartEntity::AttachTo(engine::Transform& parent) {
  MoveUnder(parent);
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(1.0f));
}

void GunPartEntity::AttachWithOffset(engine::Transform& parent) {
  AttachTo(parent);
  ApplyOffset();
}

void GunPartEntity::ApplyOffset() { GetTransform().SetLocalPosition(m_Offset); }

void GunPartEntity::ConnectTo(const GunPartEntity* other) {
  const engine::Transform* point = other != nullptr ? other->GetConnectPoint() : nullptr;
  engine::Transform* parent = GetTransform().GetParent();
  if (point == nullptr) {
    m_Offset = glm::vec3(0.0f);
  } else if (parent != nullptr) {
    m_Offset = parent->InverseTransformPoint(point->GetPosition());
  } else {
    m_Offset = point->GetPosition();
  }
  ApplyOffset();
}

void GunPartEntity::SetVisible(bool visible) {
  if (GetGameObject().IsActiveSelf() != visible) {
    GetGameObject().SetActive(visible);
  }
}

void GunPartEntity::MeasureSize() {
  engine::GameObject* mesh = m_MeshObject.Get();
  const engine::MeshRenderer* renderer = mesh != nullptr ? mesh->GetComponent<engine::MeshRenderer>() : nullptr;
  if (renderer == nullptr) {
    return;
  }
  const engine::Bounds bounds = renderer->GetWorldBounds();
  m_SizeMeters = glm::length(bounds.Max() - bounds.Min());
}

void GunPartEntity::RemapReferences(const engine::CloneMap& map) {
  m_ConnectPoint = map.Map(m_ConnectPoint);
  m_MeshObject = map.Map(m_MeshObject);
}

}  // namespace sniper::guns
