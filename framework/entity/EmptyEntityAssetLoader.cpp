/*
 * Answers a load request with a new scene object named after the asset path, using the path for
 * nothing but that name; an empty path gives an error and no root.
 */
#include "framework/entity/IEntityAssetLoader.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sniper::framework {

// "units/Enemy.prefab" gives "Enemy". Only the last extension goes, so "a.b.c" gives "a.b", and a
// name whose only dot comes first, such as ".cfg", stays whole.
std::string EmptyEntityAssetLoader::StemOf(std::string_view assetPath) {
  const std::size_t slash = assetPath.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) {
    name = name.substr(0, dot);
  }
  return std::string(name);
}

EntityAssetLoadResult EmptyEntityAssetLoader::Load(std::string_view assetPath, engine::Scene& scene,
                                                   engine::Transform* parent) {
  EntityAssetLoadResult result;
  if (assetPath.empty()) {
    result.error = "empty asset path";
    return result;
  }
  result.root = &scene.CreateObject(StemOf(assetPath), parent);
  return result;
}

}  // namespace sniper::framework
