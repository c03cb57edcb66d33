/*
 * Describes a material as a shader name, a render queue number and named parameters in one map per
 * type. Setters add or overwrite an entry, getters return it or the caller's fallback, and the Has
 * methods tell a stored value from a fallback. The maps are independent, so a float and a colour
 * may use the same name without touching each other.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace sniper::engine {

// Declaring the class is enough here, since the header only handles shared pointers to it.
class Texture;

// A shader by name plus named parameters (floats, colours, textures, ints). Copying a Material
// makes an independent one. Reading a parameter that was never set returns the fallback quietly:
// shaders have defaults for everything.
class Material {
 public:
  explicit Material(std::string shaderName = "Standard", std::string name = "");

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& GetShaderName() const { return m_ShaderName; }
  void SetShaderName(std::string shaderName) { m_ShaderName = std::move(shaderName); }
  int GetRenderQueue() const { return m_RenderQueue; }
  void SetRenderQueue(int queue) { m_RenderQueue = queue; }

  // The key is built as a string because operator[] on the map does not take a string_view.
  void SetFloat(std::string_view name, float value) { m_Floats[std::string(name)] = value; }
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const { return m_Floats.count(std::string(name)) != 0; }
  void SetColor(std::string_view name, const glm::vec4& value) { m_Colors[std::string(name)] = value; }
  glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
  bool HasColor(std::string_view name) const { return m_Colors.count(std::string(name)) != 0; }
  void SetInt(std::string_view name, int value) { m_Ints[std::string(name)] = value; }
  int GetInt(std::string_view name, int fallback = 0) const;
  bool HasInt(std::string_view name) const { return m_Ints.count(std::string(name)) != 0; }
  // A null texture is stored like any other: HasTexture then says true while GetTexture returns
  // null.
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { m_Textures[std::string(name)] = std::move(texture); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasTexture(std::string_view name) const { return m_Textures.count(std::string(name)) != 0; }

  // These refer to the live maps, so later Set calls show through them and they must not outlive
  // the material. Iteration runs in name order.
  const std::map<std::string, float, std::less<>>& GetFloats() const { return m_Floats; }
  const std::map<std::string, glm::vec4, std::less<>>& GetColors() const { return m_Colors; }
  const std::map<std::string, int, std::less<>>& GetInts() const { return m_Ints; }
  const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& GetTextures() const { return m_Textures; }

  // A copy named "<name> (Instance)", for one renderer's own use.
  static std::shared_ptr<Material> CreateInstance(const Material& original);

 private:
  std::string m_ShaderName;
  std::string m_Name;
  int m_RenderQueue = 2000;
  std::map<std::string, float, std::less<>> m_Floats;
  std::map<std::string, glm::vec4, std::less<>> m_Colors;
  std::map<std::string, int, std::less<>> m_Ints;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_Textures;
};

}  // namespace sniper::engine
