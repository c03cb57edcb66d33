#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "core/ids/GunPartKind.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::guns {

// A part model: its record (id, kind, interaction), where the next part attaches and its size.
// A part waits under the showroom's spare parent while no gun holds it.
class GunPartEntity : public engine::Component {
 public:
  static constexpr std::int32_t kOpenFireInteraction = 1;

  // Run on every load; clears the offset and the local placement.
  void InitPart(std::int32_t partId, core::GunPartKind kind, std::int32_t interactionType);

  std::int32_t GetPartId() const { return m_PartId; }
  core::GunPartKind GetKind() const { return m_Kind; }
  std::int32_t GetInteractionType() const { return m_InteractionType; }
  const glm::vec3& GetOffset() const { return m_Offset; }
  float GetSize() const { return m_SizeMeters; }

  void SetConnectPoint(engine::ObjectHandle point) { m_ConnectPoint = point; }
  engine::Transform* GetConnectPoint() const;
  void SetMeshObject(engine::ObjectHandle mesh) { m_MeshObject = mesh; }

  // Re-parents keeping the world pose.
  void MoveUnder(engine::Transform& parent);
  // MoveUnder, then the local placement reset.
  void AttachTo(engine::Transform& parent);
  void AttachWithOffset(engine::Transform& parent);
  void ApplyOffset();
  // Sits on the other part's connect point (none: offset zero).
  void ConnectTo(const GunPartEntity* other);
  void SetVisible(bool visible);
  // Distance between the corners of the mesh's world bounds.
  void MeasureSize();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::int32_t m_PartId = -1;
  core::GunPartKind m_Kind = core::GunPartKind::Default;
  std::int32_t m_InteractionType = 0;
  glm::vec3 m_Offset{0.0f};
  float m_SizeMeters = 0.0f;
  engine::ObjectHandle m_ConnectPoint;
  engine::ObjectHandle m_MeshObject;
};

}  // namespace sniper::guns
