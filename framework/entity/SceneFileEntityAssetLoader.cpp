/*
 * Loads an entity asset through the scene loader and hands back its one root object, or a null
 * root with an error text.
 */
#include "framework/entity/SceneFileEntityAssetLoader.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"

namespace sniper::framework {

EntityAssetLoadResult SceneFileEntityAssetLoader::Load(std::string_view assetPath, engine::Scene& scene,
                                                       engine::Transform* parent) {
  EntityAssetLoadResult result;
  std::filesystem::path file(assetPath);
  // An absolute path, or any path when the asset root is empty, is used unchanged.
  if (file.is_relative() && !m_AssetRoot.empty()) {
    file = m_AssetRoot / file;
  }
  const engine::SceneLoader loader;
  engine::SceneLoadResult loaded = loader.LoadFile(file, scene, parent);
  if (!loaded.ok) {
    result.error = loaded.errors.empty() ? "the scene file did not load" : loaded.errors.front().ToString();
    return result;
  }
  // By now the objects are already in the scene, so a refused file must have its roots destroyed
  // again. A file with zero roots is refused here too.
  if (loaded.roots.size() != 1) {
    for (const engine::ObjectHandle& root : loaded.roots) {
      if (engine::GameObject* object = root.Get()) {
        scene.Destroy(*object);
      }
    }
    result.error = "an entity asset has exactly one root object, this one has " + std::to_string(loaded.roots.size());
    return result;
  }
  result.root = loaded.roots.front().Get();
  if (result.root == nullptr) {
    result.error = "the root object is gone";
  }
  return result;
}

}  // namespace sniper::framework
