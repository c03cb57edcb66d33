/*
 * Builds entity assets in code, choosing the builder by asset path. The Add methods fill one table
 * per family of targets; Load looks the path up and hands it to that family's builder, builds a
 * plain target itself, or passes an unknown path to the next loader. The tables can be filled by
 * hand or from the game's data, which ReadGameTables pulls in on the first Load that finds it
 * ready.
 */
#include "targets/TargetEntityAssetLoader.h"

#include <memory>

#include "core/GameManager.h"
#include "core/events/types/TargetKind.h"
#include "core/ids/EntityTypeId.h"
#include "core/utility/GameLog.h"
#include "data/entity/EntityDataRegistry.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "targets/PlainTargetEntity.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/destructibles/DestructibleAssets.h"
#include "targets/hostage/HostageAssets.h"
#include "targets/human/HumanTargetAssets.h"
#include "targets/vehicles/VehicleAssets.h"

namespace sniper::targets {

namespace {

const glm::vec4 kHumanBodyColor{0.55f, 0.18f, 0.15f, 1.0f};
const glm::vec4 kHumanHeadColor{0.85f, 0.65f, 0.5f, 1.0f};
const glm::vec4 kObjectBodyColor{0.4f, 0.42f, 0.38f, 1.0f};
const glm::vec4 kObjectHeadColor{0.6f, 0.6f, 0.55f, 1.0f};

}  // namespace

// Without a next loader, m_Next points at this object's own empty loader, so Load can call it
// without a null check.
TargetEntityAssetLoader::TargetEntityAssetLoader(framework::IEntityAssetLoader* next)
    : m_Next(next != nullptr ? next : &m_Empty) {}

// A later call for the same path replaces its flag, which picks the colours in BuildPlainTarget.
// An entry here loses to a special one for the same path, since Load tries the plain table last.
void TargetEntityAssetLoader::AddPlainTargetAsset(std::string assetPath, bool human) {
  if (assetPath.empty()) {
    return;
  }
  m_PlainTargets[std::move(assetPath)] = human;
}

// Ignored when the path is empty or DestructibleAssets does not build the type, so Load can pass a
// stored type straight to its Build. The human, hostage and vehicle versions work the same way.
void TargetEntityAssetLoader::AddDestructibleTargetAsset(std::string assetPath, std::int32_t entityTypeId) {
  if (assetPath.empty() || !DestructibleAssets::Builds(entityTypeId)) {
    return;
  }
  // Erased first, because the next line moves the path away.
  m_PlainTargets.erase(assetPath);
  m_DestructibleTargets[std::move(assetPath)] = entityTypeId;
}

void TargetEntityAssetLoader::AddHumanTargetAsset(std::string assetPath, std::int32_t entityTypeId) {
  if (assetPath.empty() || !HumanTargetAssets::Builds(entityTypeId)) {
    return;
  }
  m_PlainTargets.erase(assetPath);
  m_HumanTargets[std::move(assetPath)] = entityTypeId;
}

void TargetEntityAssetLoader::AddHostageTargetAsset(std::string assetPath, std::int32_t entityTypeId) {
  if (assetPath.empty() || !HostageAssets::Builds(entityTypeId)) {
    return;
  }
  m_PlainTargets.erase(assetPath);
  m_HostageTargets[std::move(assetPath)] = entityTypeId;
}

void TargetEntityAssetLoader::AddVehicleTargetAsset(std::string assetPath, std::int32_t entityTypeId) {
  if (assetPath.empty() || !VehicleAssets::Builds(entityTypeId)) {
    return;
  }
  m_PlainTargets.erase(assetPath);
  m_VehicleTargets[std::move(assetPath)] = entityTypeId;
}

// Sorts each target kind into the first family whose Builds accepts its entity type, in the order
// hostage, human, destructible, vehicle. A type that none of them accepts becomes a plain target.
int TargetEntityAssetLoader::AddPlainTargetAssets(const data::TargetDataModule& targets,
                                                   const data::EntityDataRegistry& entities) {
  for (const auto& kind : core::AllTargetKinds()) {
    const data::TargetInfo* row = targets.GetTargetInfo(static_cast<std::int32_t>(kind.value));
    // A kind without a row is skipped silently, while a row that names a missing entity is logged:
    // the first is an absent target, the second a broken link between two tables.
    if (row == nullptr) {
      continue;
    }
    const data::EntityInfo* entity = entities.GetEntityData(row->GetEntityId());
    if (entity == nullptr) {
      core::GameLog::Error("TargetEntityAssetLoader: target kind {} names entity type {}, which has no row",
                           kind.name, row->GetEntityId());
      continue;
    }
    if (HostageAssets::Builds(row->GetEntityId())) {
      AddHostageTargetAsset(entity->GetAssetName(), row->GetEntityId());
      continue;
    }
    if (HumanTargetAssets::Builds(row->GetEntityId())) {
      AddHumanTargetAsset(entity->GetAssetName(), row->GetEntityId());
      continue;
    }
    if (DestructibleAssets::Builds(row->GetEntityId())) {
      AddDestructibleTargetAsset(entity->GetAssetName(), row->GetEntityId());
      continue;
    }
    if (VehicleAssets::Builds(row->GetEntityId())) {
      AddVehicleTargetAsset(entity->GetAssetName(), row->GetEntityId());
      continue;
    }
    AddPlainTargetAsset(entity->GetAssetName(), row->IsHumanTarget());
  }
  // The helicopter the player rides is no target row's, but it is built with the vehicles.
  const auto helicopter = static_cast<std::int32_t>(core::EntityTypeId::Helicopter);
  if (const data::EntityInfo* entity = entities.GetEntityData(helicopter)) {
    AddVehicleTargetAsset(entity->GetAssetName(), helicopter);
  }
  return PlainTargetAssetCount();
}

// Load calls this each time, but the work is done once. While the tables are missing, not loaded
// or empty it returns without setting the flag, so a later Load tries again.
void TargetEntityAssetLoader::ReadGameTables() {
  if (m_ReadGameTables) {
    return;
  }
  const data::DataComponent* modules = core::GameManager::DataModules();
  if (modules == nullptr) {
    return;
  }
  const auto* targets = modules->TryGetData<data::TargetDataModule>();
  const auto* entities = modules->TryGetData<data::EntityDataRegistry>();
  if (targets == nullptr || entities == nullptr || !entities->IsLoaded() || targets->GetTargetInfoCount() == 0) {
    return;
  }
  // From here on the data is not read again through this path, so rows that appear later are not
  // picked up.
  m_ReadGameTables = true;
  AddPlainTargetAssets(*targets, *entities);
}

// Tries vehicle, hostage, human, destructible, then plain. Adding a path to a special family
// clears it from the plain table alone, so a path held by two special families goes to the one
// tried first.
framework::EntityAssetLoadResult TargetEntityAssetLoader::Load(std::string_view assetPath, engine::Scene& scene,
                                                               engine::Transform* parent) {
  ReadGameTables();
  if (const auto vehicle = m_VehicleTargets.find(assetPath); vehicle != m_VehicleTargets.end()) {
    return VehicleAssets::Build(vehicle->second, scene, parent, framework::EmptyEntityAssetLoader::StemOf(assetPath));
  }
  if (const auto hostage = m_HostageTargets.find(assetPath); hostage != m_HostageTargets.end()) {
    return HostageAssets::Build(hostage->second, scene, parent, framework::EmptyEntityAssetLoader::StemOf(assetPath));
  }
  if (const auto human = m_HumanTargets.find(assetPath); human != m_HumanTargets.end()) {
    return HumanTargetAssets::Build(human->second, scene, parent,
                                    framework::EmptyEntityAssetLoader::StemOf(assetPath));
  }
  if (const auto destructible = m_DestructibleTargets.find(assetPath); destructible != m_DestructibleTargets.end()) {
    return DestructibleAssets::Build(destructible->second, scene, parent,
                                     framework::EmptyEntityAssetLoader::StemOf(assetPath));
  }
  const auto it = m_PlainTargets.find(assetPath);
  if (it == m_PlainTargets.end()) {
    return m_Next->Load(assetPath, scene, parent);
  }
  framework::EntityAssetLoadResult result;
  result.root = &BuildPlainTarget(scene, parent, framework::EmptyEntityAssetLoader::StemOf(assetPath), it->second);
  // The name under which RegisterTargetEntities registers the class, so the two strings must stay
  // the same.
  result.logicTypeName = "PlainTargetEntity";
  return result;
}

engine::GameObject& TargetEntityAssetLoader::BuildPlainTarget(engine::Scene& scene, engine::Transform* parent,
                                                              std::string name, bool human) {
  const int layer = engine::Layers::NameToLayer(kTargetLayer);
  // A missing layer is not fatal: it is logged, and the negative number goes on to the builder,
  // which still makes the target.
  if (layer < 0) {
    core::GameLog::Error("TargetEntityAssetLoader: there is no layer '{}'; the plain target stays on the default layer",
                         kTargetLayer);
  }
  engine::GameObject& root = scene.CreateObject(std::move(name), parent);
  MarkAsTarget(root, layer);
  // The four values leave the leg, arm and accent colours unset, which does not matter here: Build
  // reads the body and head entries alone.
  TargetBodyBuilder::Build(scene, root, layer,
                           {"PlainTargetBody", human ? kHumanBodyColor : kObjectBodyColor, "PlainTargetHead",
                            human ? kHumanHeadColor : kObjectHeadColor});
  return root;
}

}  // namespace sniper::targets
