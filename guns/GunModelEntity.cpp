#include "guns/GunModelEntity.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "guns/GunPartEntity.h"

namespace sniper::guns {

engine::Transform* GunModelEntity::GetFirePoint() const {
  engine::GameObject* point = m_FirePoint.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

data::GunPartMount* GunModelEntity::FindMount(core::GunPartKind kind) {
  for (data::GunPartMount& mount : m_Mounts) {
    if (mount.GunPart == kind) {
      return &mount;
    }
  }
  return nullptr;
}

GunPartEntity* GunModelEntity::PartOf(const data::GunPartMount& mount) const {
  const auto index = static_cast<std::size_t>(&mount - m_Mounts.data());
  return index < m_Held.size() ? m_Held[index].Get() : nullptr;
}

void GunModelEntity::MountPart(core::GunPartKind kind, GunPartEntity& part, engine::Transform* spareParent) {
  data::GunPartMount* mount = FindMount(kind);
  if (mount == nullptr || mount->GunPart == core::GunPartKind::Default || !mount->Parent) {
    return;
  }
  m_Held.resize(m_Mounts.size());
  const auto index = static_cast<std::size_t>(mount - m_Mounts.data());
  if (GunPartEntity* held = m_Held[index].Get(); held != nullptr && held != &part) {
    if (spareParent != nullptr) {
      held->MoveUnder(*spareParent);
    }
    held->SetVisible(false);
  }
  m_Held[index] = &part;
  mount->CurCom = part.GetGameObject().GetInstanceId();
  part.AttachTo(mount->Parent->GetTransform());
  m_PartMap[part.GetPartId()] = &part;
}

void GunModelEntity::Relayout() {
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(1.0f));
  for (const data::GunPartMount& mount : m_Mounts) {
    if (GunPartEntity* part = PartOf(mount); part != nullptr && mount.Parent) {
      part->AttachWithOffset(mount.Parent->GetTransform());
      part->SetVisible(true);
      part->ApplyOffset();
    }
  }
  for (const data::GunPartMount& mount : m_Mounts) {
    if (GunPartEntity* part = PartOf(mount); part != nullptr && mount.HasConnection() &&
                                             static_cast<std::size_t>(mount.ConnectIndex) < m_Mounts.size()) {
      part->ConnectTo(PartOf(m_Mounts[static_cast<std::size_t>(mount.ConnectIndex)]));
    }
  }
  // After chaining, so the muzzle's connect point is where the barrel ends up.
  if (engine::Transform* fire = GetFirePoint()) {
    const GunPartEntity* muzzle = GetMuzzlePart();
    const engine::Transform* point = muzzle != nullptr ? muzzle->GetConnectPoint() : nullptr;
    fire->SetPosition(point != nullptr ? point->GetPosition() : t.GetPosition());
  }
}

GunPartEntity* GunModelEntity::GetMuzzlePart() const {
  for (const data::GunPartMount& mount : m_Mounts) {
    if (mount.isFirePos) {
      return PartOf(mount);
    }
  }
  for (const data::GunPartMount& mount : m_Mounts) {
    if (mount.GunPart == core::GunPartKind::Attachments) {
      return PartOf(mount);
    }
  }
  return nullptr;
}

GunPartEntity* GunModelEntity::GetMountedPart(core::GunPartKind kind) const {
  for (const data::GunPartMount& mount : m_Mounts) {
    if (mount.GunPart == kind) {
      return PartOf(mount);
    }
  }
  return nullptr;
}

GunPartEntity* GunModelEntity::GetPartById(std::int32_t partId) const {
  const auto it = m_PartMap.find(partId);
  return it != m_PartMap.end() ? it->second.Get() : nullptr;
}

void GunModelEntity::SetParentAndReset(engine::Transform* parent) {
  engine::Transform& t = GetTransform();
  if (t.GetParent() != parent) {
    t.SetParent(parent, false);
  }
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(1.0f));
}

void GunModelEntity::SetVisible(bool visible) {
  if (GetGameObject().IsActiveSelf() != visible) {
    GetGameObject().SetActive(visible);
  }
}

void GunModelEntity::RemapReferences(const engine::CloneMap& map) {
  for (data::GunPartMount& mount : m_Mounts) {
    mount.Parent = map.Map(mount.Parent);
  }
  for (auto& held : m_Held) {
    held = static_cast<GunPartEntity*>(map.Map(held.Get()));
  }
  for (auto& [id, part] : m_PartMap) {
    part = static_cast<GunPartEntity*>(map.Map(part.Get()));
  }
  m_FirePoint = map.Map(m_FirePoint);
}

}  // namespace sniper::guns
