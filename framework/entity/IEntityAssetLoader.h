#pragma once

#include <string>
#include <string_view>

namespace sniper::engine {
class GameObject;
class Scene;
class Transform;
}  // namespace sniper::engine

namespace sniper::framework {

struct EntityAssetLoadResult {
  // The instance's root object, made under the given parent; null on failure.
  engine::GameObject* root = nullptr;
  // The logic class the asset names, if any ("" lets the requested logic type decide).
  std::string logicTypeName;
  // Why the load failed.
  std::string error;
};

// Makes one instance of an entity asset in a scene. Loads are synchronous here; the entity
// manager still completes a show on a later update.
class IEntityAssetLoader {
 public:
  virtual ~IEntityAssetLoader() = default;
  virtual EntityAssetLoadResult Load(std::string_view assetPath, engine::Scene& scene, engine::Transform* parent) = 0;
};

// Stands in where no asset files are read: an empty object named after the asset's file stem.
class EmptyEntityAssetLoader final : public IEntityAssetLoader {
 public:
  EntityAssetLoadResult Load(std::string_view assetPath, engine::Scene& scene, engine::Transform* parent) override;
  static std::string StemOf(std::string_view assetPath);
};

}  // namespace sniper::framework
