#include "targets/hostage/HostageAssets.h"

#include <typeindex>

#include "core/ids/EntityTypeId.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityLogicFactory.h"
#include "targets/BodyPart.h"
#include "targets/PlainTargetEntity.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/hostage/HostageTargetEntity.h"
#include "targets/human/HumanTargetEntity.h"

namespace sniper::targets {

namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.4f;
constexpr float kHeadRadius = 0.18f;
const glm::vec3 kBodyPosition{0.0f, 0.7f, 0.0f};
const glm::vec3 kHeadPosition{0.0f, 1.62f, 0.0f};
const glm::vec3 kAnchorPosition{0.0f, 2.05f, 0.0f};
const glm::vec3 kHelpIconPosition{0.0f, 2.3f, 0.0f};
const glm::vec3 kHelpIconSize{0.35f, 0.35f, 0.02f};
const glm::vec4 kHostageBodyColor{0.85f, 0.85f, 0.8f, 1.0f};
const glm::vec4 kHostageHeadColor{0.82f, 0.64f, 0.5f, 1.0f};
const glm::vec4 kHelpIconColor{0.95f, 0.85f, 0.1f, 1.0f};

}  // namespace

bool HostageAssets::Builds(std::int32_t entityTypeId) {
  return static_cast<core::EntityTypeId>(entityTypeId) == core::EntityTypeId::TargetHostage;
}

framework::EntityAssetLoadResult HostageAssets::Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                      engine::Transform* parent, std::string name) {
  framework::EntityAssetLoadResult result;
  if (!Builds(entityTypeId)) {
    result.error = "entity type " + std::to_string(entityTypeId) + " is no hostage";
    return result;
  }
  const int layer = engine::Layers::NameToLayer(TargetEntityAssetLoader::kTargetLayer);
  engine::GameObject& root = scene.CreateObject(std::move(name), parent);
  MarkAsTarget(root, layer);
  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetApplyRootMotion(false);

  engine::GameObject& body = scene.CreateObject(TargetEntityAssetLoader::kBodyName, &root.GetTransform());
  MarkAsTarget(body, layer);
  body.GetTransform().SetLocalPosition(kBodyPosition);
  auto& bodyCollider = body.AddComponent<engine::CapsuleCollider>();
  bodyCollider.SetRadius(kBodyRadius);
  bodyCollider.SetHeight(kBodyHeight);
  AddBodyPart(body, bodyCollider, root, BodyPart::Spine, 0);
  auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>();
  bodyRenderer.SetMesh(engine::MeshPrimitives::Capsule(kBodyRadius, kBodyHeight));
  bodyRenderer.SetSharedMaterials({FlatMaterial("HostageBody", kHostageBodyColor)});

  engine::GameObject& head = scene.CreateObject(TargetEntityAssetLoader::kHeadName, &root.GetTransform());
  MarkAsTarget(head, layer);
  head.GetTransform().SetLocalPosition(kHeadPosition);
  auto& headCollider = head.AddComponent<engine::SphereCollider>();
  headCollider.SetRadius(kHeadRadius);
  TargetBodyPart& headPart = AddBodyPart(head, headCollider, root, BodyPart::Head, 1);
  auto& headRenderer = head.AddComponent<engine::MeshRenderer>();
  headRenderer.SetMesh(engine::MeshPrimitives::Sphere(kHeadRadius));
  headRenderer.SetSharedMaterials({FlatMaterial("HostageHead", kHostageHeadColor)});

  engine::GameObject& anchor = scene.CreateObject(PlainTargetEntity::kHitTipAnchorName, &root.GetTransform());
  anchor.GetTransform().SetLocalPosition(kAnchorPosition);
  headPart.m_HitTipAnchor = anchor.GetHandle();

  // No collider on the icon: it never stops a shot.
  engine::GameObject& icon = scene.CreateObject(HostageTargetEntity::kHelpIconRootName, &root.GetTransform());
  icon.GetTransform().SetLocalPosition(kHelpIconPosition);
  icon.GetTransform().SetLocalScale(glm::vec3(0.0f));
  engine::GameObject& billboard =
      scene.CreateObject(HostageTargetEntity::kHelpBillboardName, &icon.GetTransform());
  auto& iconRenderer = billboard.AddComponent<engine::MeshRenderer>();
  iconRenderer.SetMesh(engine::MeshPrimitives::Box(kHelpIconSize));
  iconRenderer.SetSharedMaterials({FlatMaterial("HostageHelpIcon", kHelpIconColor)});

  result.root = &root;
  result.logicTypeName = "HostageTargetEntity";
  return result;
}

void RegisterHostageEntities(framework::EntityLogicFactory& factory) {
  if (factory.Find(std::type_index(typeid(HostageTargetEntity))) == nullptr) {
    factory.Register<HostageTargetEntity, HumanTargetEntity>("HostageTargetEntity");
  }
}

}  // namespace sniper::targets
