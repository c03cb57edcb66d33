#include "targets/human/HumanTargetAssets.h"

#include <filesystem>
#include <typeindex>

#include "core/GameManager.h"
#include "core/ids/EntityTypeId.h"
#include "core/utility/GameLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityLogicFactory.h"
#include "framework/resource/ResourceManager.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/effects/MuzzleFlashRig.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/human/TerroristTargetEntity.h"

namespace sniper::targets {

namespace {

const glm::vec3 kBodyBoxSize{0.8f, 1.9f, 0.8f};
const glm::vec3 kBodyBoxPosition{0.0f, 0.95f, 0.0f};
const glm::vec3 kMuzzlePosition{0.22f, 1.35f, 0.55f};
const glm::vec4 kSoldierBodyColor{0.3f, 0.36f, 0.2f, 1.0f};
const glm::vec4 kSoldierHeadColor{0.8f, 0.62f, 0.48f, 1.0f};
const glm::vec4 kGunColor{0.12f, 0.12f, 0.12f, 1.0f};
constexpr float kGunLength = 0.55f;

template <typename T, typename Base>
void RegisterOnce(framework::EntityLogicFactory& factory, const char* name) {
  if (factory.Find(std::type_index(typeid(T))) == nullptr) {
    factory.Register<T, Base>(name);
  }
}

}  // namespace

bool HumanTargetAssets::Builds(std::int32_t entityTypeId) {
  switch (static_cast<core::EntityTypeId>(entityTypeId)) {
    case core::EntityTypeId::Target1:
    case core::EntityTypeId::Target2:
    case core::EntityTypeId::Target3:
    case core::EntityTypeId::TargetArmsdealer:
    case core::EntityTypeId::TargetOneal:
    case core::EntityTypeId::TargetTattooGuy:
      return true;
    default:
      return false;
  }
}

std::shared_ptr<const engine::AnimatorController> HumanTargetAssets::SoldierController() {
  static ContentControllerCache s_Cache;
  return s_Cache.Get(kSoldierController);
}

framework::EntityAssetLoadResult HumanTargetAssets::Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                          engine::Transform* parent, std::string name) {
  framework::EntityAssetLoadResult result;
  if (!Builds(entityTypeId)) {
    result.error = "entity type " + std::to_string(entityTypeId) + " is no human target built in code";
    return result;
  }
  engine::GameObject& root = TargetBodyBuilder::BuildPerson(
      scene, parent, std::move(name), {"SoldierBody", kSoldierBodyColor, "SoldierHead", kSoldierHeadColor});
  if (auto controller = SoldierController()) {
    root.GetComponent<engine::Animator>()->SetController(std::move(controller));
  }
  root.AddComponent<engine::NavMeshAgent>().SetEnabled(false);

  engine::GameObject& box = scene.CreateObject(TerroristTargetEntity::kBodyBoxName, &root.GetTransform());
  box.GetTransform().SetLocalPosition(kBodyBoxPosition);
  auto& boxCollider = box.AddComponent<engine::BoxCollider>();
  boxCollider.SetSize(kBodyBoxSize);
  boxCollider.SetTrigger(true);
  const int boxLayer = engine::Layers::NameToLayer(TerroristTargetEntity::kBodyBoxLayer);
  if (boxLayer >= 0) {
    box.SetLayer(boxLayer);
  }

  engine::GameObject& muzzle = scene.CreateObject(TerroristTargetEntity::kMuzzleName, &root.GetTransform());
  muzzle.GetTransform().SetLocalPosition(kMuzzlePosition);
  engine::GameObject& gun = scene.CreateObject("Gun", &muzzle.GetTransform());
  gun.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -kGunLength * 0.5f));
  auto& gunRenderer = gun.AddComponent<engine::MeshRenderer>();
  gunRenderer.SetMesh(engine::MeshPrimitives::Box(glm::vec3(0.06f, 0.08f, kGunLength)));
  gunRenderer.SetSharedMaterials({FlatMaterial("SoldierGun", kGunColor)});
  AddMuzzleFlash(scene, muzzle);
  engine::GameObject& aim = scene.CreateObject(TerroristTargetEntity::kAimTargetName, &root.GetTransform());
  aim.GetTransform().SetLocalPosition(kMuzzlePosition);

  result.root = &root;
  result.logicTypeName = "TerroristTargetEntity";
  return result;
}

void RegisterHumanTargetEntities(framework::EntityLogicFactory& factory) {
  if (factory.Find(std::type_index(typeid(HumanTargetEntity))) == nullptr) {
    factory.Add(framework::EntityLogicFactory::Entry{"HumanTargetEntity",
                                                     std::type_index(typeid(HumanTargetEntity)),
                                                     std::type_index(typeid(TargetableEntity)),
                                                     {}});
  }
  RegisterOnce<TerroristTargetEntity, HumanTargetEntity>(factory, "TerroristTargetEntity");
}

}  // namespace sniper::targets
