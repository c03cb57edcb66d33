#pragma once

// Private to engine/scenefile.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scenefile/SceneLoader.h"

namespace sniper::engine {

class Mesh;

class SceneLoadContext {
 public:
  explicit SceneLoadContext(std::string file) : m_File(std::move(file)) {}

  void AddError(const std::string& path, std::string message) {
    m_Errors.push_back(SceneLoadError{m_File, path, std::move(message)});
  }
  const std::string& GetFile() const { return m_File; }
  std::vector<SceneLoadError>& Errors() { return m_Errors; }
  std::map<std::string, ObjectHandle, std::less<>>& Ids() { return m_Ids; }

  // Meshes built from specs, shared between the components that name the same description.
  std::shared_ptr<Mesh> MeshFromSpec(const nlohmann::json& description, const std::string& path);

 private:
  std::string m_File;
  std::vector<SceneLoadError> m_Errors;
  std::map<std::string, ObjectHandle, std::less<>> m_Ids;
  std::map<std::string, std::shared_ptr<Mesh>> m_Meshes;
};

// Shared readers: each checks the type, records an error at path when wrong and returns ok.
bool ReadVec(const nlohmann::json& node, const std::string& path, SceneLoadContext& context, int size, float* out);

}  // namespace sniper::engine
