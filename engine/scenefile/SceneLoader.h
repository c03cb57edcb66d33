#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scenefile/ComponentRegistry.h"

namespace sniper::engine {

class Scene;
class Transform;

struct SceneLoadError {
  std::string file;
  std::string path;  // JSON field path, e.g. objects[1].components[0].fields.size
  std::string message;
  std::string ToString() const;
};

struct SceneLoadResult {
  bool ok = false;
  std::vector<SceneLoadError> errors;
  std::vector<ObjectHandle> roots;
  std::map<std::string, ObjectHandle, std::less<>> objectsById;
  ObjectHandle Find(std::string_view id) const;
};

// Reads a scene file (docs/scene-format.md) into a scene, or under a parent as an instance of
// an asset. The whole file is checked first: on any error nothing stays in the scene, the result
// lists every problem with its field path and one error line naming the file and the first
// problem is logged.
class SceneLoader {
 public:
  static constexpr const char* kFormat = "sniper.scene";
  static constexpr int kVersion = 1;

  explicit SceneLoader(const ComponentRegistry& registry = ComponentRegistry::Default()) : m_Registry(registry) {}

  SceneLoadResult LoadFile(const std::filesystem::path& file, Scene& scene, Transform* parent = nullptr) const;
  SceneLoadResult LoadText(std::string_view text, std::string_view fileName, Scene& scene,
                           Transform* parent = nullptr) const;

 private:
  const ComponentRegistry& m_Registry;
};

}  // namespace sniper::engine
