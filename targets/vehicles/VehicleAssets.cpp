#include "targets/vehicles/VehicleAssets.h"

#include <array>
#include <typeindex>

#include "core/ids/EntityTypeId.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityLogicFactory.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/destructibles/DestructibleAssets.h"
#include "targets/destructibles/DestructibleRig.h"
#include "targets/vehicles/UavTargetEntity.h"
#include "targets/vehicles/VehicleTargetEntity.h"

namespace sniper::targets {

namespace {

const glm::vec3 kUavBodySize{0.9f, 0.25f, 0.9f};
const glm::vec3 kUavPieceSize{0.4f, 0.2f, 0.4f};
const glm::vec3 kAnchorPosition{0.0f, 0.6f, 0.0f};
constexpr float kPieceMass = 2.0f;
const glm::vec4 kUavColor{0.25f, 0.27f, 0.3f, 1.0f};
const glm::vec4 kWreckColor{0.15f, 0.14f, 0.13f, 1.0f};

int LayerOrDefault(const char* name) {
  const int layer = engine::Layers::NameToLayer(name);
  return layer >= 0 ? layer : 0;
}

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const char* name,
                          const glm::vec3& at, int layer) {
  engine::GameObject& child = scene.CreateObject(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  child.SetLayer(layer);
  return child;
}

void Paint(engine::GameObject& object, const glm::vec3& size, const char* material, const glm::vec4& color) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::MeshPrimitives::Box(size));
  renderer.SetSharedMaterials({FlatMaterial(material, color)});
}

void BuildUav(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig) {
  const int layer = root.GetLayer();
  engine::GameObject& intact = Child(scene, root, "Intact", glm::vec3(0.0f), layer);
  intact.SetTag(TargetEntityAssetLoader::kTargetTag);
  auto& collider = intact.AddComponent<engine::BoxCollider>();
  collider.SetSize(kUavBodySize);
  auto& part = intact.AddComponent<TargetBodyPart>();
  part.ParentObject = root.GetHandle();
  part.SetCollider(&collider);
  part.index = 0;
  part.m_HitCollider = &collider;
  part.m_FireEffectPoint = intact.GetHandle();
  rig.m_HitBodies.emplace_back(&part);
  Paint(intact, kUavBodySize, "Uav", kUavColor);

  engine::GameObject& broken = Child(scene, root, "Broken", glm::vec3(0.0f), layer);
  const int debrisLayer = LayerOrDefault(DestructibleAssets::kDebrisLayer);
  const std::array<glm::vec3, 4> offsets{
      {{0.22f, 0.0f, 0.22f}, {-0.22f, 0.0f, 0.22f}, {0.22f, 0.0f, -0.22f}, {-0.22f, 0.0f, -0.22f}}};
  for (const glm::vec3& at : offsets) {
    engine::GameObject& piece = Child(scene, broken, "Piece", at, debrisLayer);
    auto& pieceCollider = piece.AddComponent<engine::BoxCollider>();
    pieceCollider.SetSize(kUavPieceSize);
    auto& body = piece.AddComponent<engine::Rigidbody>();
    body.SetMass(kPieceMass);
    body.SetKinematic(true);
    body.SetUseGravity(false);
    Paint(piece, kUavPieceSize, "UavPiece", kWreckColor);
    rig.m_DebrisBodies.emplace_back(&body);
    rig.m_DebrisColliders.emplace_back(&pieceCollider);
  }
  broken.SetActive(false);
  rig.m_IntactModel = intact.GetHandle();
  rig.m_BrokenModel = broken.GetHandle();
  rig.m_ForcePoint = Child(scene, root, "ForcePoint", glm::vec3(0.0f, -0.2f, 0.0f), layer).GetHandle();
  rig.m_HitTipAnchors.push_back(
      Child(scene, root, DestructibleAssets::kHitTipAnchorName, kAnchorPosition, layer).GetHandle());
  // One counted hit brings it down: a shot anywhere on the body is enough.
  rig.m_HitsToBreak = 1;
  rig.m_BlastEffectId = core::EntityTypeId::Explosion_UAV;
}

}  // namespace

bool VehicleAssets::Builds(std::int32_t entityTypeId) {
  return static_cast<core::EntityTypeId>(entityTypeId) == core::EntityTypeId::TargetUAV;
}

framework::EntityAssetLoadResult VehicleAssets::Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                      engine::Transform* parent, std::string name) {
  framework::EntityAssetLoadResult result;
  if (!Builds(entityTypeId)) {
    result.error = "entity type " + std::to_string(entityTypeId) + " is no vehicle built in code";
    return result;
  }
  engine::GameObject& root = scene.CreateObject(std::move(name), parent);
  root.SetLayer(LayerOrDefault(TargetEntityAssetLoader::kTargetLayer));
  root.SetTag(TargetEntityAssetLoader::kTargetTag);
  root.AddComponent<engine::Animator>().SetApplyRootMotion(false);
  auto& rig = root.AddComponent<DestructibleRig>();
  BuildUav(scene, root, rig);
  result.root = &root;
  result.logicTypeName = "UavTargetEntity";
  return result;
}

void RegisterVehicleEntities(framework::EntityLogicFactory& factory) {
  if (factory.Find(std::type_index(typeid(UavTargetEntity))) == nullptr) {
    factory.Register<UavTargetEntity, VehicleTargetEntity>("UavTargetEntity");
  }
}

}  // namespace sniper::targets
