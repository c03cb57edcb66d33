#pragma once

#include <filesystem>

#include "framework/entity/IEntityAssetLoader.h"

namespace sniper::framework {

// Reads an entity asset as a scene file (relative paths against the asset root) and makes its
// single root object the instance. A file with more than one root is refused.
class SceneFileEntityAssetLoader final : public IEntityAssetLoader {
 public:
  explicit SceneFileEntityAssetLoader(std::filesystem::path assetRoot = {}) : m_AssetRoot(std::move(assetRoot)) {}

  EntityAssetLoadResult Load(std::string_view assetPath, engine::Scene& scene, engine::Transform* parent) override;

 private:
  std::filesystem::path m_AssetRoot;
};

}  // namespace sniper::framework
