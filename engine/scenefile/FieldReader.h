#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {

class GameObject;
class Mesh;
class SceneLoadContext;

// Hands a component its serialized fields from a scene file. A field that is missing gives the
// fallback; a field of the wrong type gives the fallback too and records an error with the
// file and the field's path, which makes the loader refuse the file.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, std::string path, SceneLoadContext& context);

  bool Has(std::string_view name) const;
  const std::string& GetPath() const { return m_Path; }

  float GetFloat(std::string_view name, float fallback = 0.0f);
  int GetInt(std::string_view name, int fallback = 0);
  bool GetBool(std::string_view name, bool fallback = false);
  std::string GetString(std::string_view name, std::string_view fallback = "");
  glm::vec2 GetVec2(std::string_view name, const glm::vec2& fallback = glm::vec2(0.0f));
  glm::vec3 GetVec3(std::string_view name, const glm::vec3& fallback = glm::vec3(0.0f));
  // [r, g, b] or [r, g, b, a].
  glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f));
  std::vector<float> GetFloats(std::string_view name);
  std::vector<std::string> GetStrings(std::string_view name);
  // A reference {"ref": "<object id>"} (or null); unknown ids are reported by the loader.
  ObjectHandle GetObject(std::string_view name);
  std::vector<ObjectHandle> GetObjects(std::string_view name);
  // An array of layer names.
  LayerMask GetLayerMask(std::string_view name, LayerMask fallback = kAllLayers);
  // A mesh description ({"primitive": "box", ...}); null when missing or bad (bad is an error).
  std::shared_ptr<Mesh> GetMesh(std::string_view name);
  // The nested object's fields (an empty reader when missing).
  FieldReader GetChild(std::string_view name);
  // One reader per element of an array of objects (an error for anything else).
  std::vector<FieldReader> GetChildren(std::string_view name);
  // The raw JSON of a field, or null.
  const nlohmann::json* GetRaw(std::string_view name) const;

  // For a component's own checks.
  void AddError(std::string_view name, std::string_view message);

 private:
  const nlohmann::json* m_Fields;
  std::string m_Path;
  SceneLoadContext* m_Context;
};

// Writes a component's serialized fields back (SceneWriter).
class FieldWriter {
 public:
  // The ids the writer gives objects; without a map an object's file id (or "obj<instance id>").
  using IdMap = std::unordered_map<const GameObject*, std::string>;
  explicit FieldWriter(nlohmann::json& fields, const IdMap* ids = nullptr);

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetString(std::string_view name, std::string_view value);
  void SetVec2(std::string_view name, const glm::vec2& value);
  void SetVec3(std::string_view name, const glm::vec3& value);
  void SetColor(std::string_view name, const glm::vec4& value);
  void SetFloats(std::string_view name, const std::vector<float>& values);
  void SetStrings(std::string_view name, const std::vector<std::string>& values);
  // Written as {"ref": id} of the object's file id (or null).
  void SetObject(std::string_view name, ObjectHandle object);
  void SetObjects(std::string_view name, const std::vector<ObjectHandle>& objects);
  void SetLayerMask(std::string_view name, LayerMask mask);
  // Writes the mesh's source description; a mesh without one is left out.
  void SetMesh(std::string_view name, const Mesh* mesh);
  void SetRaw(std::string_view name, const nlohmann::json& value);
  FieldWriter GetChild(std::string_view name);

 private:
  nlohmann::json* m_Fields;
  const IdMap* m_Ids;
};

}  // namespace sniper::engine
