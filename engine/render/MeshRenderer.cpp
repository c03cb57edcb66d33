/*
 * Manages a renderer's material slots and computes its world box. Each slot has a flag in
 * m_Instanced that tells whether its material is this renderer's own copy, so both vectors must
 * keep the same length. Setting a shared material clears the flag, and GetMaterial sets it when it
 * makes the copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace sniper::engine {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_Materials = std::move(materials);
  m_Instanced.assign(m_Materials.size(), false);
}

// Returns whatever the slot holds, which is the renderer's own copy once GetMaterial has made one.
std::shared_ptr<Material> MeshRenderer::GetSharedMaterial(std::size_t index) const {
  return index < m_Materials.size() ? m_Materials[index] : nullptr;
}

void MeshRenderer::SetSharedMaterial(std::size_t index, std::shared_ptr<Material> material) {
  if (index >= m_Materials.size()) {
    m_Materials.resize(index + 1);
    m_Instanced.resize(index + 1, false);
  }
  m_Materials[index] = std::move(material);
  m_Instanced[index] = false;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial(std::size_t index) {
  if (index >= m_Materials.size()) {
    log::Error("MeshRenderer on '{}' has no material slot {}", GetGameObject().GetName(), index);
    return nullptr;
  }
  // The flag keeps later calls from copying again, so earlier changes to the instance stay. An
  // empty slot stays unflagged and returns null.
  if (!m_Instanced[index] && m_Materials[index] != nullptr) {
    m_Materials[index] = Material::CreateInstance(*m_Materials[index]);
    m_Instanced[index] = true;
  }
  return m_Materials[index];
}

// Makes an instance for each filled slot; use GetSharedMaterials to look without copying.
std::vector<std::shared_ptr<Material>> MeshRenderer::GetMaterials() {
  std::vector<std::shared_ptr<Material>> result;
  for (std::size_t i = 0; i < m_Materials.size(); ++i) {
    result.push_back(GetMaterial(i));
  }
  return result;
}

bool MeshRenderer::IsInstanced(std::size_t index) const { return index < m_Instanced.size() && m_Instanced[index]; }

int MeshRenderer::GetLayer() const { return GetGameObject().GetLayer(); }

Bounds MeshRenderer::GetWorldBounds() const {
  if (m_Mesh == nullptr) {
    return Bounds{GetTransform().GetPosition(), glm::vec3(0.0f)};
  }
  const Bounds local = m_Mesh->GetBounds();
  const glm::vec3 lo = local.Min();
  const glm::vec3 hi = local.Max();
  glm::vec3 minWorld(0.0f);
  glm::vec3 maxWorld(0.0f);
  for (int corner = 0; corner < 8; ++corner) {
    // The low three bits of corner pick the high or low side per axis: 5 is binary 101, so hi.x,
    // lo.y, hi.z.
    const glm::vec3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
    const glm::vec3 w = GetTransform().TransformPoint(p);
    // The first corner starts both limits; starting from the zero vectors would pull the world
    // origin into the box.
    minWorld = corner == 0 ? w : glm::min(minWorld, w);
    maxWorld = corner == 0 ? w : glm::max(maxWorld, w);
  }
  return Bounds{(minWorld + maxWorld) * 0.5f, maxWorld - minWorld};
}

}  // namespace sniper::engine
