#include "targets/TargetAssetParts.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetEntityAssetLoader.h"

namespace sniper::targets {

std::shared_ptr<engine::Material> FlatMaterial(std::string name, const glm::vec4& color) {
  auto material = std::make_shared<engine::Material>("Standard", std::move(name));
  material->SetColor("_Color", color);
  return material;
}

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
  part.m_HitCollider = &collider;
  part.m_FireEffectPoint = object.GetHandle();
  return part;
}

}  // namespace sniper::targets
