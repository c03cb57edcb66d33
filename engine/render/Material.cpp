/*
 * Looks shader parameters up by name, in one map per type, and makes renamed copies of materials.
 * The lookups hand the string_view straight to find, which the maps' transparent comparator allows
 * without building a string.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderTexture.h"

namespace sniper::engine {

Material::Material(std::string shaderName, std::string name)
    : m_ShaderName(std::move(shaderName)), m_Name(std::move(name)) {}

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = m_Floats.find(name);
  return it == m_Floats.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(std::string_view name, const glm::vec4& fallback) const {
  auto it = m_Colors.find(name);
  return it == m_Colors.end() ? fallback : it->second;
}

int Material::GetInt(std::string_view name, int fallback) const {
  auto it = m_Ints.find(name);
  return it == m_Ints.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = m_Textures.find(name);
  return it == m_Textures.end() ? nullptr : it->second;
}

// The copy has its own parameter maps, but textures are shared pointers, so both materials use the
// same texture objects. Copying an instance adds the suffix a second time.
std::shared_ptr<Material> Material::CreateInstance(const Material& original) {
  auto instance = std::make_shared<Material>(original);
  instance->m_Name = original.m_Name + " (Instance)";
  return instance;
}

const char* ToString(TextureFormat format) {
  switch (format) {
    case TextureFormat::Default: return "Default";
    case TextureFormat::R8: return "R8";
    case TextureFormat::Rgba32: return "Rgba32";
  }
  return "Unknown";
}

}  // namespace sniper::engine
