/*
 * Handles a character's shop model through handles authored in its asset: finding the gun's
 * parent, showing and hiding the character, and dressing its renderers. Each handle is resolved at
 * the moment of use, and one that leads to nothing is skipped.
 */
#include "guns/ShopShooterModel.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace sniper::guns {

engine::Transform* ShopShooterModel::GetGunParent() const {
  engine::GameObject* parent = m_GunParent.Get();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void ShopShooterModel::Show() {
  if (!GetGameObject().IsActiveInHierarchy()) {
    GetGameObject().SetActive(true);
  }
}

void ShopShooterModel::Hide() {
  if (engine::GameObject* ik = m_IkDriver.Get()) {
    ik->SetActive(false);
  }
  if (GetGameObject().IsActiveInHierarchy()) {
    GetGameObject().SetActive(false);
  }
}

// Only the first material of each renderer is changed; further materials keep their textures. Both
// slots get the same texture, and entries without an object, renderer or material are passed over.
void ShopShooterModel::SetSkin(const std::shared_ptr<engine::Texture>& texture) {
  for (const engine::ObjectHandle& handle : m_SkinnedRenderers) {
    engine::GameObject* object = handle.Get();
    if (engine::MeshRenderer* renderer = object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr) {
      if (std::shared_ptr<engine::Material> material = renderer->GetMaterial(0)) {
        material->SetTexture(kMainTexture, texture);
        material->SetTexture(kSkinTexture, texture);
      }
    }
  }
}

// Points a cloned model's handles at the clone's own objects. A new handle field must be added
// here too, or it is not remapped.
void ShopShooterModel::RemapReferences(const engine::CloneMap& map) {
  m_GunParent = map.Map(m_GunParent);
  m_IkDriver = map.Map(m_IkDriver);
  m_Animator = map.Map(m_Animator);
  for (engine::ObjectHandle& renderer : m_SkinnedRenderers) {
    renderer = map.Map(renderer);
  }
}

}  // namespace sniper::guns
