/*
 * Draws a mesh outline by appending a mask and a fill material to the object's renderer. OnAwake
 * finds the renderer and prepares its mesh, OnEnable creates and appends the material instances,
 * and OnDisable takes them off again. Setters only raise a flag, which the next frame step turns
 * into material values. The set of processed meshes is shared by all components, because
 * preparation changes the mesh itself. The authoring methods can bake the averaged normals
 * beforehand, which PrepareMeshes then uses in place of computing them.
 */
#include "level/camera/TargetOutlineEffect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace sniper::level {

const char* ToString(TargetOutlineEffect::OutlineMode mode) {
  using Mode = TargetOutlineEffect::OutlineMode;
  switch (mode) {
    case Mode::OutlineAll:
      return "OutlineAll";
    case Mode::OutlineVisible:
      return "OutlineVisible";
    case Mode::OutlineHidden:
      return "OutlineHidden";
    case Mode::OutlineAndSilhouette:
      return "OutlineAndSilhouette";
    case Mode::SilhouetteOnly:
      return "SilhouetteOnly";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "Unknown";
}

// The renderer handle, the material instances and the update flag are left at their defaults.
// Sharing the instances would make a colour change on one component show on the other; the copy
// gets its own renderer in OnAwake and its own instances in OnEnable.
TargetOutlineEffect::TargetOutlineEffect(const TargetOutlineEffect& other)
    : engine::Component(other),
      m_OutlineOn(other.m_OutlineOn),
      m_PrecomputeNormals(other.m_PrecomputeNormals),
      m_BakedMeshes(other.m_BakedMeshes),
      m_BakedNormals(other.m_BakedNormals),
      m_MaskMaterial(other.m_MaskMaterial),
      m_FillMaterial(other.m_FillMaterial),
      m_Mode(other.m_Mode),
      m_Color(other.m_Color),
      m_ColorEnable(other.m_ColorEnable),
      m_Width(other.m_Width) {}

void TargetOutlineEffect::SetMode(OutlineMode mode) {
  m_Mode = mode;
  m_NeedsUpdate = true;
}

void TargetOutlineEffect::SetColor(const glm::vec4& color) {
  m_Color = color;
  m_NeedsUpdate = true;
}

void TargetOutlineEffect::SetWidth(float width) {
  m_Width = width;
  m_NeedsUpdate = true;
}

void TargetOutlineEffect::SetColorEnable(float value) {
  m_ColorEnable = value;
  m_NeedsUpdate = true;
}

bool TargetOutlineEffect::WasProcessed(const std::shared_ptr<engine::Mesh>& mesh) {
  // The set orders weak pointers by owner, so a destroyed mesh's entry can't match a new mesh that
  // happens to get the same address.
  return mesh != nullptr && s_ProcessedMeshes.count(mesh) != 0;
}

void TargetOutlineEffect::OnAwake() {
  // Must come before PrepareMeshes, which reads the mesh through this handle.
  m_OutlineRenderer = GetComponent<engine::MeshRenderer>();
  PrepareMeshes();
  m_NeedsUpdate = true;
}

void TargetOutlineEffect::OnEnable() {
  m_NeedsUpdate = true;
  // Instances are made once and kept through later disables, so assigning another template after
  // that doesn't change them.
  if (m_MaskInstance == nullptr && m_MaskMaterial != nullptr) {
    m_MaskInstance = engine::Material::CreateInstance(*m_MaskMaterial);
  }
  if (m_FillInstance == nullptr && m_FillMaterial != nullptr) {
    m_FillInstance = engine::Material::CreateInstance(*m_FillMaterial);
  }
  engine::MeshRenderer* renderer = m_OutlineRenderer.Get();
  if (renderer == nullptr) {
    return;
  }
  std::vector<std::shared_ptr<engine::Material>> materials = renderer->GetSharedMaterials();
  // Mask goes in before fill, both after the materials already there. The search keeps a repeated
  // enable from appending an instance twice.
  for (const std::shared_ptr<engine::Material>& instance : {m_MaskInstance, m_FillInstance}) {
    if (instance != nullptr && std::find(materials.begin(), materials.end(), instance) == materials.end()) {
      materials.push_back(instance);
    }
  }
  renderer->SetSharedMaterials(std::move(materials));
}

void TargetOutlineEffect::OnDisable() {
  engine::MeshRenderer* renderer = m_OutlineRenderer.Get();
  if (renderer == nullptr) {
    return;
  }
  std::vector<std::shared_ptr<engine::Material>> materials = renderer->GetSharedMaterials();
  std::erase_if(materials, [this](const std::shared_ptr<engine::Material>& m) {
    // Without the null check, an empty material slot would equal an instance that was never made
    // and be erased with it.
    return m != nullptr && (m == m_MaskInstance || m == m_FillInstance);
  });
  renderer->SetSharedMaterials(std::move(materials));
}

void TargetOutlineEffect::OnFrameStep(const engine::FrameContext& /*frame*/) {
  if (m_NeedsUpdate) {
    m_NeedsUpdate = false;
    ApplyMaterialSettings();
  }
}

void TargetOutlineEffect::PrepareMeshes() {
  engine::MeshRenderer* renderer = m_OutlineRenderer.Get();
  const std::shared_ptr<engine::Mesh> mesh = renderer != nullptr ? renderer->GetMesh() : nullptr;
  // Inserting doubles as the test for a first visit. A second pass over the same mesh could add
  // another whole-mesh submesh, so later components that share it stop here.
  if (mesh == nullptr || !s_ProcessedMeshes.insert(mesh).second) {
    return;
  }
  const auto baked = std::find(m_BakedMeshes.begin(), m_BakedMeshes.end(), mesh);
  const auto index = static_cast<std::size_t>(baked - m_BakedMeshes.begin());
  // Baked normals count only if the mesh was found, has an entry at the same index and has one
  // normal per vertex. A mesh whose vertex count changed since baking falls through to a fresh
  // average.
  const bool useBaked = baked != m_BakedMeshes.end() && index < m_BakedNormals.size() &&
                        m_BakedNormals[index].data.size() == mesh->GetVertexCount();
  mesh->SetUVs(kNormalsChannel, useBaked ? m_BakedNormals[index].data : AverageNormals(*mesh));
  // The count is taken before this component's OnEnable appends its outline materials, so those
  // don't count as the mesh's own.
  AddWholeMeshSubmesh(*mesh, renderer->GetSharedMaterials().size());
}

// Vertices at a hard edge share a position but not a normal, and pushing them along different
// directions would split the outline there. A cube corner with normals (1,0,0), (0,1,0) and
// (0,0,1) sums to (1,1,1), so all three vertices get about (0.577, 0.577, 0.577). Positions must
// match exactly; nearly equal ones stay apart.
std::vector<glm::vec3> TargetOutlineEffect::AverageNormals(const engine::Mesh& mesh) {
  const std::vector<glm::vec3>& vertices = mesh.GetVertices();
  std::vector<glm::vec3> normals = mesh.GetNormals();
  // A mesh without (enough) normals gets zero normals for the missing ones.
  normals.resize(vertices.size(), glm::vec3(0.0f));
  std::map<std::tuple<float, float, float>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3& p = vertices[i];
    // NaN has no place in the map's ordering and would break it; such a vertex keeps its own
    // normal.
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) {
      continue;
    }
    groups[{p.x, p.y, p.z}].push_back(i);
  }
  const std::vector<glm::vec3> original = normals;
  for (const auto& [position, indices] : groups) {
    if (indices.size() < 2) {
      continue;
    }
    glm::vec3 sum(0.0f);
    for (std::size_t i : indices) {
      sum += original[i];
    }
    const float length = glm::length(sum);
    // Opposite normals cancel to length 0, and dividing by that would give NaN, so the group gets
    // a zero normal. An infinite length is treated alike.
    const glm::vec3 average = length > 0.0f && std::isfinite(length) ? sum / length : glm::vec3(0.0f);
    for (std::size_t i : indices) {
      normals[i] = average;
    }
  }
  return normals;
}

bool TargetOutlineEffect::AddWholeMeshSubmesh(engine::Mesh& mesh, std::size_t materialCount) {
  const int subMeshes = mesh.GetSubMeshCount();
  // Three submeshes with three materials gain a fourth submesh; with two materials nothing is
  // added.
  if (subMeshes == 1 || static_cast<std::size_t>(subMeshes) > materialCount) {
    return false;
  }
  mesh.AddSubMesh(mesh.GetAllTriangles());
  return true;
}

// The braces hold mask test, fill test and fill width, in that order. OutlineVisible with width 2
// gives Always, LessEqual and 2, or 0 for the width when the outline is off. SilhouetteOnly has
// width 0 either way.
OutlineDrawSettings TargetOutlineEffect::SettingsFor(OutlineMode mode, float width, bool outlineOn) {
  const float w = outlineOn ? width : 0.0f;
  switch (mode) {
    case OutlineMode::OutlineAll:
      return {DepthCompare::Always, DepthCompare::Always, w};
    case OutlineMode::OutlineVisible:
      return {DepthCompare::Always, DepthCompare::LessEqual, w};
    case OutlineMode::OutlineHidden:
      return {DepthCompare::Always, DepthCompare::Greater, w};
    case OutlineMode::OutlineAndSilhouette:
      return {DepthCompare::LessEqual, DepthCompare::Always, w};
    case OutlineMode::SilhouetteOnly:
      return {DepthCompare::LessEqual, DepthCompare::Greater, 0.0f};
  }
  return {DepthCompare::Always, DepthCompare::Always, w};
}

// Either instance may be missing, as both are before the first enable; its settings are then
// skipped. The outline flag is read here, so a change to it shows only once something triggers
// this call. The depth tests go out as the enum's numbers, which therefore must not be renumbered.
void TargetOutlineEffect::ApplyMaterialSettings() {
  const OutlineDrawSettings settings = SettingsFor(m_Mode, m_Width, m_OutlineOn);
  if (m_FillInstance != nullptr) {
    m_FillInstance->SetColor(OutlineMaterialParams::kColor, m_Color);
    m_FillInstance->SetInt(OutlineMaterialParams::kDepthTest, static_cast<int>(settings.fillDepthTest));
    m_FillInstance->SetFloat(OutlineMaterialParams::kWidth, settings.fillWidth);
  }
  if (m_MaskInstance != nullptr) {
    m_MaskInstance->SetFloat(OutlineMaterialParams::kColorEnable, m_ColorEnable);
    m_MaskInstance->SetInt(OutlineMaterialParams::kDepthTest, static_cast<int>(settings.maskDepthTest));
  }
}

void TargetOutlineEffect::OnAuthoringChange() {
  m_NeedsUpdate = true;
  // Runs before the bake, so mismatched data is dropped and baked anew in the same call.
  CheckBakedData();
  if (m_PrecomputeNormals && m_BakedMeshes.empty()) {
    BakeNormals();
  }
}

void TargetOutlineEffect::CheckBakedData() {
  if ((!m_PrecomputeNormals && !m_BakedMeshes.empty()) || m_BakedMeshes.size() != m_BakedNormals.size()) {
    m_BakedMeshes.clear();
    m_BakedNormals.clear();
  }
}

void TargetOutlineEffect::BakeNormals() {
  // Looks the renderer up directly, since the stored handle is filled only in OnAwake.
  const auto* renderer = GetComponent<engine::MeshRenderer>();
  const std::shared_ptr<engine::Mesh> mesh = renderer != nullptr ? renderer->GetMesh() : nullptr;
  if (mesh == nullptr) {
    return;
  }
  // Both lists grow together, because PrepareMeshes pairs them by index.
  m_BakedMeshes.push_back(mesh);
  m_BakedNormals.push_back(BakedNormals{AverageNormals(*mesh)});
}

}  // namespace sniper::level
