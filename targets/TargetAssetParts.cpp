/*
 * Helpers for assembling targets in code: a coloured material, target tagging, hit parts and a
 * cached animator controller. They share no state; only the cache remembers anything between
 * calls.
 */
#include "targets/TargetAssetParts.h"

#include "core/GameManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "framework/resource/ResourceManager.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetEntityAssetLoader.h"

namespace sniper::targets {

std::shared_ptr<engine::Material> FlatMaterial(std::string name, const glm::vec4& color) {
  auto material = std::make_shared<engine::Material>("Standard", std::move(name));
  material->SetColor("_Color", color);
  return material;
}

// A negative layer keeps the object's current layer; the tag is set either way.
void MarkAsTarget(engine::GameObject& object, int layer) {
  if (layer >= 0) {
    object.SetLayer(layer);
  }
  object.SetTag(TargetEntityAssetLoader::kTargetTag);
}

TargetBodyPart& AddBodyPart(engine::GameObject& object, engine::Collider& collider, engine::GameObject& root,
                            BodyPart bodyPart, int index) {
  auto& part = object.AddComponent<TargetBodyPart>();
  part.ParentObject = root.GetHandle();
  part.SetCollider(&collider);
  part.bodyPart = bodyPart;
  part.index = index;
  part.critical = bodyPart == BodyPart::Head;
  // This is the handle PlainTargetEntity enables on each show.
  part.m_HitCollider = &collider;
  part.m_FireEffectPoint = object.GetHandle();
  return part;
}

// The cache is keyed by the asset root alone, so one instance serves one relative path: asking it
// for a second path under the same root returns the first controller.
std::shared_ptr<const engine::AnimatorController> ContentControllerCache::Get(const char* relativePath) {
  const framework::ResourceManager* resources = core::GameManager::Resource();
  if (resources == nullptr || resources->AssetRoot().empty()) {
    return nullptr;
  }
  // m_Tried tells a failed load from none yet, as both leave the controller null.
  if (!m_Tried || m_LoadedRoot != resources->AssetRoot()) {
    m_Tried = true;
    m_LoadedRoot = resources->AssetRoot();
    m_Controller = engine::AnimatorController::LoadFile(m_LoadedRoot / relativePath);
  }
  return m_Controller;
}

}  // namespace sniper::targets
