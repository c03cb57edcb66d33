/*
 * Holds the settings of a projector as a component; it does no drawing itself. The setters store
 * values as given, with no range check or clamping, so callers must pass usable ones.
 */
#pragma once

#include <memory>

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace sniper::engine {

// Casts its material along its +Z onto the layers it does not ignore (blob shadows).
class Projector : public Component {
 public:
  bool IsOrthographic() const { return m_Orthographic; }
  void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
  float GetOrthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float halfHeight) { m_OrthographicSize = halfHeight; }
  float GetFieldOfView() const { return m_FieldOfView; }
  void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
  float GetAspectRatio() const { return m_AspectRatio; }
  void SetAspectRatio(float aspect) { m_AspectRatio = aspect; }
  float GetNearClipPlane() const { return m_Near; }
  void SetNearClipPlane(float distance) { m_Near = distance; }
  float GetFarClipPlane() const { return m_Far; }
  void SetFarClipPlane(float distance) { m_Far = distance; }
  LayerMask GetIgnoreLayers() const { return m_IgnoreLayers; }
  void SetIgnoreLayers(LayerMask mask) { m_IgnoreLayers = mask; }
  // Returns a reference to the member, so copy the pointer to keep the material across a
  // SetMaterial call.
  const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
  void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

 private:
  // Size and field of view are stored separately, so switching the projection loses neither.
  bool m_Orthographic = false;
  float m_OrthographicSize = 10.0f;
  float m_FieldOfView = 60.0f;
  float m_AspectRatio = 1.0f;
  float m_Near = 0.1f;
  float m_Far = 100.0f;
  // A set bit excludes a layer, the reverse of a camera's culling mask; 0 ignores none.
  LayerMask m_IgnoreLayers = 0;
  std::shared_ptr<Material> m_Material;
};

}  // namespace sniper::engine
