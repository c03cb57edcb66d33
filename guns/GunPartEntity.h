#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/ids/GunPartKind.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::data {
class GunDataModule;
class GunPartModel;
}  // namespace sniper::data
namespace sniper::engine {
class Material;
class MeshRenderer;
}  // namespace sniper::engine

namespace sniper::guns {

// The component on every part model: its part record, where it sits under its mount (offset),
// where the next part attaches (connect point), its meshes, outlines and materials, and its size.
// A part waits under the showroom rig's spare parent while no gun holds it. The authored fields
// are set from the part's scene file; each kind of part carries the subclass of its kind.
class GunPartEntity : public engine::Component {
 public:
  static constexpr std::int32_t kOpenFireInteraction = 1;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr int kPulseLoops = 3;
  // The first mesh's turn on the part-unlock screen, degrees.
  static constexpr glm::vec3 kDisplayTiltDegrees{-25.0f, 20.0f, 0.0f};

  GunPartEntity() = default;
  // A copy makes its own material copies and has no highlight tween running.
  GunPartEntity(const GunPartEntity& other);

  // Authored.
  engine::ObjectHandle m_StarePoint;
  engine::ObjectHandle m_ConnectPoint;
  // Objects of the part's MeshRenderers; the first one defines size, centre and tilt.
  std::vector<engine::ObjectHandle> m_MeshRenderers;
  // Objects whose outline components (ports::IPartOutline) highlight the part.
  std::vector<engine::ObjectHandle> m_OutlineObjects;
  std::shared_ptr<engine::Material> m_BattleMaterial;
  std::shared_ptr<engine::Material> m_RefitMaterial;

  // Run on every load of the part: record and offset reset, fresh material copies, local placement
  // reset, no pulse, every mesh in the refit material, size measured.
  void InitPart(std::int32_t partId, const data::GunDataModule& guns);
  // The battle copy's look (true) or the showroom's.
  void SetRenderMaterial(bool battle);

  std::int32_t GetPartId() const { return m_PartId; }
  const data::GunPartModel* GetRecord() const { return m_Record; }
  core::GunPartKind GetKind() const;
  std::int32_t GetInteractionType() const;
  const glm::vec3& GetOffset() const { return m_Offset; }
  float GetSize() const { return m_SizeMeters; }
  engine::Transform* GetStarePoint() const;
  engine::Transform* GetConnectPoint() const;
  engine::MeshRenderer* GetFirstMesh() const;
  std::vector<engine::MeshRenderer*> GetMeshRenderers() const;
  // Live outline components, in authored order.
  std::vector<engine::Component*> GetOutlines() const;

  // Re-parents keeping the world pose.
  void MoveUnder(engine::Transform& parent);
  // MoveUnder, then the local placement reset.
  void AttachTo(engine::Transform& parent);
  void AttachWithOffset(engine::Transform& parent);
  void ApplyOffset();
  void ShowAtOffset();
  // Sits on the other part's connect point, read now (none: offset zero).
  void ConnectTo(const GunPartEntity* other);
  void SetVisible(bool visible);

  // Centres the part on its first mesh's bounds; the part-unlock screen's tilt of that mesh, a
  // turn on top of the mesh's authored pose (off: the authored pose).
  void CenterOnMesh();
  void SetDisplayTilt(bool tilted);
  // Distance between the corners of the first mesh's world bounds.
  void MeasureSize();

  void SetOutline(bool on);
  // Three 0.5 s glows, then the outlines go off.
  void PulseOutline();
  void KillHighlightTween();
  bool IsPulsing() const { return m_HighlightTween.IsActive(); }
  // Every outline to glow only, enabled, at strength 0.
  void ResetOutlines();
  void SetOutlineStrength(float strength);

  void RemapReferences(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  void ApplyMaterialToMeshes(const std::shared_ptr<engine::Material>& material);

  std::int32_t m_PartId = -1;
  const data::GunPartModel* m_Record = nullptr;
  glm::vec3 m_Offset{0.0f};
  float m_SizeMeters = 0.0f;
  // The first mesh's authored local rotation, taken at the first InitPart.
  glm::quat m_MeshRestRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool m_HasMeshRest = false;
  std::shared_ptr<engine::Material> m_BattleCopy;
  std::shared_ptr<engine::Material> m_RefitCopy;
  framework::TweenHandle m_HighlightTween;
};

// One subclass per part kind, as the authored part assets carry them.
class GunDefaultPartEntity final : public GunPartEntity {};
class GunFramePartEntity final : public GunPartEntity {};
class GunStockPartEntity final : public GunPartEntity {};
class GunBarrelPartEntity final : public GunPartEntity {};
class GunMagazinePartEntity final : public GunPartEntity {};
class GunSightPartEntity final : public GunPartEntity {};
class GunAttachmentsPartEntity final : public GunPartEntity {};
class GunBoltPartEntity final : public GunPartEntity {};

}  // namespace sniper::guns
