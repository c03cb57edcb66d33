#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/entity/IEntityAssetLoader.h"

namespace sniper::data {
class EntityDataRegistry;
class TargetDataModule;
}  // namespace sniper::data

namespace sniper::targets {

// The entity asset loader of the game: makes the armed soldiers (HumanTargetAssets), the
// destructible targets (drums, cargo, C4, coin box) and the vehicles (VehicleAssets, the player's
// helicopter among them) in code with their own logic classes, the target assets whose target
// class has no asset of its own yet as a plain target built in code (the figure of
// TargetBodyBuilder, with the logic class "PlainTargetEntity"), and hands every other asset to the
// next loader.
//
// The target assets are those of the entity types the target rows name. They are read from the
// given modules, or, on the first load after the game manager's data modules have loaded, from
// those. Main thread only.
class TargetEntityAssetLoader final : public framework::IEntityAssetLoader {
 public:
  static constexpr const char* kBodyName = "Body";
  static constexpr const char* kHeadName = "Head";
  static constexpr const char* kTargetLayer = "Target";
  static constexpr const char* kTargetTag = "Target";

  // Null: the empty-object loader.
  explicit TargetEntityAssetLoader(framework::IEntityAssetLoader* next = nullptr);

  // An asset path made as a plain target; human ones are drawn in another colour.
  void AddPlainTargetAsset(std::string assetPath, bool human);
  // Every target row's entity asset, and the player helicopter's. Returns how many paths are made
  // as plain targets afterwards.
  int AddPlainTargetAssets(const data::TargetDataModule& targets, const data::EntityDataRegistry& entities);
  bool IsPlainTargetAsset(std::string_view assetPath) const { return m_PlainTargets.contains(assetPath); }
  int PlainTargetAssetCount() const { return static_cast<int>(m_PlainTargets.size()); }
  // An asset path made as the destructible target of the entity type (DestructibleAssets).
  void AddDestructibleTargetAsset(std::string assetPath, std::int32_t entityTypeId);
  bool IsDestructibleTargetAsset(std::string_view assetPath) const { return m_DestructibleTargets.contains(assetPath); }
  int DestructibleTargetAssetCount() const { return static_cast<int>(m_DestructibleTargets.size()); }
  // An asset path made as the soldier rig of the entity type (HumanTargetAssets).
  void AddHumanTargetAsset(std::string assetPath, std::int32_t entityTypeId);
  bool IsHumanTargetAsset(std::string_view assetPath) const {
    return m_HumanTargets.contains(assetPath);
  }
  int HumanTargetAssetCount() const { return static_cast<int>(m_HumanTargets.size()); }
  // An asset path made as the hostage rig (HostageAssets).
  void AddHostageTargetAsset(std::string assetPath, std::int32_t entityTypeId);
  bool IsHostageTargetAsset(std::string_view assetPath) const { return m_HostageTargets.contains(assetPath); }
  int HostageTargetAssetCount() const { return static_cast<int>(m_HostageTargets.size()); }
  // An asset path made as the vehicle rig of the entity type (VehicleAssets).
  void AddVehicleTargetAsset(std::string assetPath, std::int32_t entityTypeId);
  bool IsVehicleTargetAsset(std::string_view assetPath) const { return m_VehicleTargets.contains(assetPath); }
  int VehicleTargetAssetCount() const { return static_cast<int>(m_VehicleTargets.size()); }

  framework::EntityAssetLoadResult Load(std::string_view assetPath, engine::Scene& scene,
                                        engine::Transform* parent) override;

  // The plain target's objects: the root on the target layer with the tag "Target", the body and
  // head parts with their colliders and renderers, and the anchor above the head.
  static engine::GameObject& BuildPlainTarget(engine::Scene& scene, engine::Transform* parent, std::string name,
                                              bool human);

 private:
  void ReadGameTables();

  framework::IEntityAssetLoader* m_Next;
  framework::EmptyEntityAssetLoader m_Empty;
  std::map<std::string, bool, std::less<>> m_PlainTargets;
  std::map<std::string, std::int32_t, std::less<>> m_DestructibleTargets;
  std::map<std::string, std::int32_t, std::less<>> m_HumanTargets;
  std::map<std::string, std::int32_t, std::less<>> m_HostageTargets;
  std::map<std::string, std::int32_t, std::less<>> m_VehicleTargets;
  bool m_ReadGameTables = false;
};

}  // namespace sniper::targets
