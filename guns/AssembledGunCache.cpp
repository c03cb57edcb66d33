#include "guns/AssembledGunCache.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseComponent.h"

namespace sniper::guns {

AssembledGunCache::AssembledGunCache(std::shared_ptr<const data::GunConfig> config, GunShowcaseComponent& showcase)
    : m_Config(std::move(config)), m_Showcase(showcase) {}

GunPartEntity* AssembledGunCache::GetPartEntity(core::GunPartKind kind) const {
  for (const auto& [partKind, part] : m_PartEntities) {
    if (partKind == kind) {
      return part.Get();
    }
  }
  return nullptr;
}

void AssembledGunCache::RefreshPartMap() {
  m_GunModel = m_Showcase.GetGunModel(m_Config->GunId);
  for (const auto& [kind, partId] : m_Config->GetPartMap()) {
    GunPartEntity* part = m_Showcase.GetPartEntity(partId);
    bool found = false;
    for (auto& [partKind, held] : m_PartEntities) {
      if (partKind == kind) {
        held = part;
        found = true;
      }
    }
    if (!found) {
      m_PartEntities.emplace_back(kind, part);
    }
  }
}

void AssembledGunCache::RequestAssets() {
  if (!m_GunModel) {
    m_Showcase.LoadGunModel(m_Config->GunId);
  }
  for (const auto& [kind, partId] : m_Config->GetPartMap()) {
    if (GetPartEntity(kind) == nullptr) {
      m_Showcase.LoadPartModel(partId);
    }
  }
}

GunModelEntity* AssembledGunCache::Assemble() {
  RefreshPartMap();
  if (!m_GunModel) {
    RequestAssets();
    RefreshPartMap();
  } else {
    // A part released since the last assembly comes back on demand.
    bool missing = false;
    for (const auto& entry : m_PartEntities) {
      missing = missing || !entry.second;
    }
    if (missing) {
      RequestAssets();
      RefreshPartMap();
    }
  }
  GunModelEntity* model = m_GunModel.Get();
  if (model == nullptr) {
    return nullptr;
  }
  for (const auto& [kind, handle] : m_PartEntities) {
    if (GunPartEntity* part = handle.Get()) {
      model->MountPart(kind, *part, m_Showcase.GetSpareParent());
    }
  }
  model->Relayout();
  return model;
}

GunModelEntity* AssembledGunCache::AssembleInto(engine::Transform& parent) {
  GunModelEntity* model = Assemble();
  if (model == nullptr) {
    return nullptr;
  }
  engine::GameObject& copy = model->GetScene().Instantiate(model->GetGameObject(), &parent);
  auto* copyModel = copy.GetComponent<GunModelEntity>();
  copyModel->SetParentAndReset(&parent);
  copyModel->SetVisible(true);
  return copyModel;
}

}  // namespace sniper::guns
