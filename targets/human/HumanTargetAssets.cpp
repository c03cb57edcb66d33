/*
 * Assembles the armed human targets in code. Build takes the clothes from LookOf and the figure
 * from TargetBodyBuilder, then adds an animator controller, a switched-off navigation agent, a
 * trigger box around the body, and a gun with its muzzle flash on the chest. The box, muzzle and
 * aim nodes take their names from TerroristTargetEntity, the logic class the result names.
 * RegisterHumanTargetEntities enters that class and its base with the factory, and may be called
 * again.
 */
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
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityLogicFactory.h"
#include "framework/resource/ResourceManager.h"
#include "targets/TargetAssetParts.h"
#include "targets/BodyPart.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/effects/MuzzleFlashRig.h"
#include "targets/human/HumanTargetEntity.h"
#include "targets/human/TerroristTargetEntity.h"

namespace sniper::targets {

namespace {

const glm::vec3 kBodyBoxSize{0.8f, 1.9f, 0.8f};
// Half the box height, so the box stands on the root's origin and reaches from 0 to 1.9.
const glm::vec3 kBodyBoxPosition{0.0f, 0.95f, 0.0f};
// Given in the root's space, not the chest's; Build converts it.
const glm::vec3 kMuzzlePosition{0.22f, 1.35f, 0.55f};
const glm::vec4 kSkinColor{0.8f, 0.62f, 0.48f, 1.0f};
const glm::vec4 kGunColor{0.12f, 0.12f, 0.12f, 1.0f};
constexpr float kGunLength = 0.55f;

// Looks the class up by type, so a repeated call leaves the existing entry in place.
template <typename T, typename Base>
void RegisterOnce(framework::EntityLogicFactory& factory, const char* name) {
  if (factory.Find(std::type_index(typeid(T))) == nullptr) {
    factory.Register<T, Base>(name);
  }
}

}  // namespace

TargetBodyLook HumanTargetAssets::LookOf(std::int32_t entityTypeId) {
  // Earthy, muted clothes for every armed kind, each its own; bright colours belong to hostages.
  TargetBodyLook look{"SoldierBody", {0.3f, 0.36f, 0.2f, 1.0f}, "SoldierHead", kSkinColor};
  look.legsColor = glm::vec4(0.36f, 0.33f, 0.24f, 1.0f);
  switch (static_cast<core::EntityTypeId>(entityTypeId)) {
    case core::EntityTypeId::Target2:
      look.bodyColor = {0.55f, 0.47f, 0.32f, 1.0f};
      look.legsColor = glm::vec4(0.42f, 0.36f, 0.25f, 1.0f);
      break;
    case core::EntityTypeId::Target3:
      look.bodyColor = {0.16f, 0.17f, 0.18f, 1.0f};
      look.legsColor = glm::vec4(0.2f, 0.21f, 0.22f, 1.0f);
      break;
    case core::EntityTypeId::TargetArmsdealer:
      look.bodyColor = {0.2f, 0.2f, 0.26f, 1.0f};
      look.legsColor = glm::vec4(0.12f, 0.12f, 0.14f, 1.0f);
      break;
    case core::EntityTypeId::TargetOneal:
      look.bodyColor = {0.42f, 0.2f, 0.16f, 1.0f};
      look.legsColor = glm::vec4(0.25f, 0.27f, 0.2f, 1.0f);
      break;
    case core::EntityTypeId::TargetTattooGuy:
      look.bodyColor = {0.12f, 0.12f, 0.12f, 1.0f};
      look.armsColor = glm::vec4(0.62f, 0.45f, 0.36f, 1.0f);
      look.legsColor = glm::vec4(0.3f, 0.32f, 0.36f, 1.0f);
      break;
    // Target1 lands here and keeps the colours set above, as would any type without a case.
    default:
      break;
  }
  look.role = FigureRole::Soldier;
  return look;
}

// A type added here without a case in LookOf is still built, in the default colours.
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
  // Made on the first call and shared by later ones, so the figures draw on one cache.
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
  engine::GameObject& root = TargetBodyBuilder::BuildPerson(scene, parent, std::move(name), LookOf(entityTypeId));
  // Without a controller the figure is still built; with one, BuildPerson must have put an
  // Animator on the root.
  if (auto controller = SoldierController()) {
    root.GetComponent<engine::Animator>()->SetController(std::move(controller));
  }
  // Switched off, so building the figure starts no navigation; whoever moves it this way has to
  // enable the agent.
  root.AddComponent<engine::NavMeshAgent>().SetEnabled(false);

  engine::GameObject& box = scene.CreateObject(TerroristTargetEntity::kBodyBoxName, &root.GetTransform());
  box.GetTransform().SetLocalPosition(kBodyBoxPosition);
  auto& boxCollider = box.AddComponent<engine::BoxCollider>();
  boxCollider.SetSize(kBodyBoxSize);
  boxCollider.SetTrigger(true);
  // In the figure's collision group: its own bones, always inside it, never pair with it.
  auto& boxBody = box.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the box goes where the root takes it and is not moved by
  // forces.
  boxBody.SetKinematic(true);
  boxBody.SetUseGravity(false);
  boxBody.SetCollisionGroup(root.GetInstanceId());
  const int boxLayer = engine::Layers::NameToLayer(TerroristTargetEntity::kBodyBoxLayer);
  if (boxLayer >= 0) {
    box.SetLayer(boxLayer);
  }

  // The rifle rides on the chest, so it follows the stance and falls with the body.
  engine::GameObject* chest = TargetBodyBuilder::FindBone(root, BodyPart::Chest);
  // A figure without a chest bone carries the gun on its root.
  engine::Transform& holder = chest != nullptr ? chest->GetTransform() : root.GetTransform();
  engine::GameObject& muzzle = scene.CreateObject(TerroristTargetEntity::kMuzzleName, &holder);
  // Set in world space from the root, so the muzzle lands on the same spot whichever holder it
  // has.
  muzzle.GetTransform().SetPosition(root.GetTransform().TransformPoint(kMuzzlePosition));
  engine::GameObject& gun = scene.CreateObject("Gun", &muzzle.GetTransform());
  // Centred 0.275 behind the muzzle, so the 0.55 long box ends exactly at it.
  gun.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -kGunLength * 0.5f));
  auto& gunRenderer = gun.AddComponent<engine::MeshRenderer>();
  gunRenderer.SetMesh(engine::MeshPrimitives::Box(glm::vec3(0.06f, 0.08f, kGunLength)));
  gunRenderer.SetSharedMaterials({FlatMaterial("SoldierGun", kGunColor)});
  AddMuzzleFlash(scene, muzzle);
  engine::GameObject& aim = scene.CreateObject(TerroristTargetEntity::kAimTargetName, &holder);
  // Starts at the muzzle's spot but hangs on the holder, so moving it does not move the gun.
  aim.GetTransform().SetPosition(root.GetTransform().TransformPoint(kMuzzlePosition));

  result.root = &root;
  // Has to match the name registered below.
  result.logicTypeName = "TerroristTargetEntity";
  return result;
}

void RegisterHumanTargetEntities(framework::EntityLogicFactory& factory) {
  if (factory.Find(std::type_index(typeid(HumanTargetEntity))) == nullptr) {
    // Added ahead of TerroristTargetEntity, which names this class as its base; TargetableEntity
    // is its own base here.
    factory.Add(framework::EntityLogicFactory::Entry{"HumanTargetEntity",
                                                     std::type_index(typeid(HumanTargetEntity)),
                                                     std::type_index(typeid(TargetableEntity)),
                                                     {}});
  }
  RegisterOnce<TerroristTargetEntity, HumanTargetEntity>(factory, "TerroristTargetEntity");
}

}  // namespace sniper::targets
