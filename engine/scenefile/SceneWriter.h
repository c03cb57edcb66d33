#pragma once

#include <filesystem>
#include <string>

#include "engine/scenefile/ComponentRegistry.h"

namespace sniper::engine {

class Scene;

// Writes a scene (all its roots) back in the same format. Objects keep their file ids; objects
// made at run time get "obj<instance id>". Components of unregistered types are left out with
// one warning each.
class SceneWriter {
 public:
  explicit SceneWriter(const ComponentRegistry& registry = ComponentRegistry::Default()) : m_Registry(registry) {}

  std::string WriteText(const Scene& scene) const;
  bool WriteFile(const Scene& scene, const std::filesystem::path& file) const;

 private:
  const ComponentRegistry& m_Registry;
};

}  // namespace sniper::engine
