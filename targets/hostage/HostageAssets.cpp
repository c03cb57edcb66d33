/*
 * Assembles the hostage: a coloured figure from TargetBodyBuilder with a help icon above it,
 * returned together with the name of the logic class to run it. The icon is two nodes, a root that
 * HostageTargetEntity scales and a billboard that it turns, both found there by name, so the names
 * come from that class's constants.
 */
#include "targets/hostage/HostageAssets.h"

#include <typeindex>

#include "core/ids/EntityTypeId.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityLogicFactory.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/hostage/HostageTargetEntity.h"
#include "targets/human/HumanTargetEntity.h"

namespace sniper::targets {

namespace {

const glm::vec3 kHelpIconPosition{0.0f, 2.3f, 0.0f};
// Thin along z, so the broad side faces the viewer once the entity copies the camera's rotation.
const glm::vec3 kHelpIconSize{0.35f, 0.35f, 0.02f};
// Bright orange, worn by nobody else: a hostage reads as one through the scope at any range, by
// day and by night, and its raised hands make a shape no soldier makes.
const glm::vec4 kHostageBodyColor{1.0f, 0.45f, 0.05f, 1.0f};
const glm::vec4 kHostageLegsColor{0.95f, 0.5f, 0.12f, 1.0f};
const glm::vec4 kHostageHeadColor{0.82f, 0.64f, 0.5f, 1.0f};
const glm::vec4 kHelpIconColor{0.95f, 0.85f, 0.1f, 1.0f};

}  // namespace

bool HostageAssets::Builds(std::int32_t entityTypeId) {
  return static_cast<core::EntityTypeId>(entityTypeId) == core::EntityTypeId::TargetHostage;
}

framework::EntityAssetLoadResult HostageAssets::Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                      engine::Transform* parent, std::string name) {
  framework::EntityAssetLoadResult result;
  // Refused before anything is created, so a failed build leaves the scene as it was.
  if (!Builds(entityTypeId)) {
    result.error = "entity type " + std::to_string(entityTypeId) + " is no hostage";
    return result;
  }
  TargetBodyLook look{"HostageBody", kHostageBodyColor, "HostageHead", kHostageHeadColor};
  look.legsColor = kHostageLegsColor;
  look.role = FigureRole::Hostage;
  engine::GameObject& root = TargetBodyBuilder::BuildPerson(scene, parent, std::move(name), look);

  // No collider on the icon: it never stops a shot.
  engine::GameObject& icon = scene.CreateObject(HostageTargetEntity::kHelpIconRootName, &root.GetTransform());
  icon.GetTransform().SetLocalPosition(kHelpIconPosition);
  // Zero scale hides the icon until ShowHelpIcon grows it to 1; the mesh keeps its own size on the
  // child.
  icon.GetTransform().SetLocalScale(glm::vec3(0.0f));
  engine::GameObject& billboard =
      scene.CreateObject(HostageTargetEntity::kHelpBillboardName, &icon.GetTransform());
  auto& iconRenderer = billboard.AddComponent<engine::MeshRenderer>();
  iconRenderer.SetMesh(engine::MeshPrimitives::Box(kHelpIconSize));
  iconRenderer.SetSharedMaterials({FlatMaterial("HostageHelpIcon", kHelpIconColor)});

  result.root = &root;
  // Same text as the name registered below; change the two together.
  result.logicTypeName = "HostageTargetEntity";
  return result;
}

void RegisterHostageEntities(framework::EntityLogicFactory& factory) {
  // The check is by type, so calling this again registers nothing twice.
  if (factory.Find(std::type_index(typeid(HostageTargetEntity))) == nullptr) {
    factory.Register<HostageTargetEntity, HumanTargetEntity>("HostageTargetEntity");
  }
}

}  // namespace sniper::targets
