#include "targets/TargetBodyBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "targets/BodyPart.h"
#include "targets/PlainTargetEntity.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetEntityAssetLoader.h"

namespace sniper::targets {

TargetBodyBuilder::Figure TargetBodyBuilder::Build(engine::Scene& scene, engine::GameObject& root, int layer,
                                                   const TargetBodyLook& look) {
  engine::GameObject& body = scene.CreateObject(TargetEntityAssetLoader::kBodyName, &root.GetTransform());
  MarkAsTarget(body, layer);
  body.GetTransform().SetLocalPosition(kBodyPosition);
  auto& bodyCollider = body.AddComponent<engine::CapsuleCollider>();
  bodyCollider.SetRadius(kBodyRadius);
  bodyCollider.SetHeight(kBodyHeight);
  AddBodyPart(body, bodyCollider, root, BodyPart::Spine, 0);
  auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>();
  bodyRenderer.SetMesh(engine::MeshPrimitives::Capsule(kBodyRadius, kBodyHeight));
  bodyRenderer.SetSharedMaterials({FlatMaterial(look.bodyMaterial, look.bodyColor)});

  engine::GameObject& head = scene.CreateObject(TargetEntityAssetLoader::kHeadName, &root.GetTransform());
  MarkAsTarget(head, layer);
  head.GetTransform().SetLocalPosition(kHeadPosition);
  auto& headCollider = head.AddComponent<engine::SphereCollider>();
  headCollider.SetRadius(kHeadRadius);
  TargetBodyPart& headPart = AddBodyPart(head, headCollider, root, BodyPart::Head, 1);
  auto& headRenderer = head.AddComponent<engine::MeshRenderer>();
  headRenderer.SetMesh(engine::MeshPrimitives::Sphere(kHeadRadius));
  headRenderer.SetSharedMaterials({FlatMaterial(look.headMaterial, look.headColor)});

  engine::GameObject& anchor = scene.CreateObject(PlainTargetEntity::kHitTipAnchorName, &root.GetTransform());
  anchor.GetTransform().SetLocalPosition(kAnchorPosition);
  headPart.m_HitTipAnchor = anchor.GetHandle();
  return {body, head, headPart, anchor};
}

engine::GameObject& TargetBodyBuilder::BuildPerson(engine::Scene& scene, engine::Transform* parent,
                                                   std::string name, const TargetBodyLook& look) {
  const int layer = engine::Layers::NameToLayer(TargetEntityAssetLoader::kTargetLayer);
  engine::GameObject& root = scene.CreateObject(std::move(name), parent);
  MarkAsTarget(root, layer);
  root.AddComponent<engine::Animator>().SetApplyRootMotion(false);
  Build(scene, root, layer, look);
  return root;
}

}  // namespace sniper::targets
