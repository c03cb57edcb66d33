#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "guns/ports/IPartOutline.h"

namespace sniper::level {

// The names of the outline shaders' parameters, and of the target materials' highlight value.
struct OutlineMaterialParams {
  // The renderer leaves materials of "Outline/..." shaders to the outline passes.
  static constexpr const char* kMaskShader = "Outline/Mask";
  static constexpr const char* kFillShader = "Outline/Fill";
  static constexpr const char* kColor = "_OutlineColor";
  static constexpr const char* kColorEnable = "_ColorEnable";
  static constexpr const char* kDepthTest = "_ZTest";
  static constexpr const char* kWidth = "_OutlineWidth";
  static constexpr const char* kHighlight = "_Highlight";
};

// The renderer's compare functions the depth-test parameter takes.
enum class DepthCompare : std::uint8_t { LessEqual = 4, Greater = 5, Always = 8 };

// The values ApplyMaterialSettings hands the two outline materials.
struct OutlineDrawSettings {
  DepthCompare maskDepthTest = DepthCompare::Always;
  DepthCompare fillDepthTest = DepthCompare::Always;
  float fillWidth = 0.0f;
  friend bool operator==(const OutlineDrawSettings&, const OutlineDrawSettings&) = default;
};

// One averaged normal per vertex of a mesh.
struct BakedNormals {
  std::vector<glm::vec3> data;
};

// Draws an outline round the mesh of its object: appends a mask and a fill material (copies made
// per component) to the renderer, prepares each mesh once per process with normals averaged over
// the vertices that share a position (in UV channel 3, which the fill shader pushes the outline
// along) and feeds the materials colour, colour-enable, width and depth tests. Setters mark the
// settings; they reach the materials in the next frame step or at ApplyNow.
class TargetOutlineEffect : public engine::Component, public guns::ports::IPartOutline {
 public:
  enum class OutlineMode : std::uint8_t {
    OutlineAll = 0,
    OutlineVisible = 1,
    OutlineHidden = 2,
    OutlineAndSilhouette = 3,
    SilhouetteOnly = 4,
  };
  static constexpr int kNormalsChannel = 3;

  TargetOutlineEffect() = default;
  // Copies the authored fields; the copy makes its own material instances.
  TargetOutlineEffect(const TargetOutlineEffect& other);
  TargetOutlineEffect& operator=(const TargetOutlineEffect&) = delete;

  // False draws the outline with width 0; changing it marks nothing.
  bool m_OutlineOn = false;
  bool m_PrecomputeNormals = false;
  std::vector<std::shared_ptr<engine::Mesh>> m_BakedMeshes;
  std::vector<BakedNormals> m_BakedNormals;
  std::shared_ptr<engine::Material> m_MaskMaterial;
  std::shared_ptr<engine::Material> m_FillMaterial;

  OutlineMode GetMode() const { return m_Mode; }
  void SetMode(OutlineMode mode);
  glm::vec4 GetColor() const { return m_Color; }
  void SetColor(const glm::vec4& color);
  float GetWidth() const { return m_Width; }
  void SetWidth(float width);
  float GetColorEnable() const { return m_ColorEnable; }
  void SetColorEnable(float value);
  bool GetOutlineOn() const { return m_OutlineOn; }
  void SetOutlineOn(bool on) { m_OutlineOn = on; }
  bool NeedsUpdate() const { return m_NeedsUpdate; }
  void MarkForUpdate() { m_NeedsUpdate = true; }

  void ApplyNow() { ApplyMaterialSettings(); }

  // As a gun part's outline: the flag, the glow strength (the colour-enable value) and a refresh.
  void SetOutlineFlag(bool on) override { SetOutlineOn(on); }
  void SetOutlineStrength(float strength) override { SetColorEnable(strength); }
  void RefreshOutline() override { ApplyNow(); }
  const std::shared_ptr<engine::Material>& GetMaskInstance() const { return m_MaskInstance; }
  const std::shared_ptr<engine::Material>& GetFillInstance() const { return m_FillInstance; }

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrameStep(const engine::FrameContext& frame) override;

  // The authoring tool's hook for a changed serialized value.
  void OnAuthoringChange();
  // Authoring: drops baked data that no longer fits the settings.
  void CheckBakedData();
  // Authoring: bakes the averaged normals of this object's mesh.
  void BakeNormals();

  // The copy of the mesh normals with every group of vertices at exactly one position given the
  // normalized sum of the group's normals.
  static std::vector<glm::vec3> AverageNormals(const engine::Mesh& mesh);
  // Adds a submesh of every triangle, so that materials appended after the mesh's own draw it
  // whole; nothing (false) for a mesh with one submesh or with more submeshes than materials.
  static bool AddWholeMeshSubmesh(engine::Mesh& mesh, std::size_t materialCount);
  static OutlineDrawSettings SettingsFor(OutlineMode mode, float width, bool outlineOn);
  // Tests: forget which meshes this process has prepared.
  static void ForgetProcessedMeshes() { s_ProcessedMeshes.clear(); }
  static bool WasProcessed(const std::shared_ptr<engine::Mesh>& mesh);

 private:
  void PrepareMeshes();
  void ApplyMaterialSettings();

  static inline std::set<std::weak_ptr<engine::Mesh>, std::owner_less<std::weak_ptr<engine::Mesh>>>
      s_ProcessedMeshes;

  OutlineMode m_Mode = OutlineMode::OutlineAll;
  glm::vec4 m_Color{1.0f};
  float m_ColorEnable = 0.0f;
  float m_Width = 2.0f;
  engine::ComponentHandle<engine::MeshRenderer> m_OutlineRenderer;
  std::shared_ptr<engine::Material> m_MaskInstance;
  std::shared_ptr<engine::Material> m_FillInstance;
  bool m_NeedsUpdate = false;
};

const char* ToString(TargetOutlineEffect::OutlineMode mode);

}  // namespace sniper::level
