#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Component.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace sniper::engine::ui {

class Canvas;

// Something drawn in a canvas, and the thing raycasts hit.
class Graphic : public Component {
 public:
  using RaycastFilter = std::function<bool(glm::vec2 screenPoint)>;

  glm::vec4 GetColor() const { return m_Color; }
  void SetColor(glm::vec4 color) { m_Color = color; SetVerticesDirty(); }
  // A button's pressed or disabled look, multiplied over the colour when drawn; the colour the
  // screen's logic sets stays as it set it.
  glm::vec4 GetStateTint() const { return m_StateTint; }
  void SetStateTint(glm::vec4 tint);
  glm::vec4 GetDrawnColor() const { return m_Color * m_StateTint; }
  Graphic* AsGraphic() override { return this; }
  bool GetRaycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

  // False lets a raycast at this point pass to what lies below. Overridden by custom graphics;
  // the default consults the filter set with SetRaycastFilter (true without one).
  virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const;
  void SetRaycastFilter(RaycastFilter filter) { m_RaycastFilter = std::move(filter); }

  // The geometry, rebuilt when dirty (enabling and colour or shape changes make it dirty) or when
  // its rectangle changed since.
  const UiMesh& GetMesh();
  void SetVerticesDirty() { m_MeshDirty = true; }
  bool IsMeshDirty() const { return m_MeshDirty; }
  int MeshRebuildCount() const { return m_MeshRebuilds; }
  // The rectangle in local units, snapped to whole pixels of the canvas.
  UiRect GetPixelAdjustedRect() const;

  const Canvas* GetCanvas() const;
  UiMaterial GetMaterialForRendering();

  void OnEnable() override { SetVerticesDirty(); }

 protected:
  Graphic() = default;
  // Default geometry: one quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(UiMesh& mesh);
  virtual UiMaterial GetModifiedMaterial(const UiMaterial& base) { return base; }

 private:
  glm::vec4 m_Color{1.0f};
  glm::vec4 m_StateTint{1.0f};
  bool m_RaycastTarget = true;
  bool m_MeshDirty = true;
  UiRect m_MeshRect;
  int m_MeshRebuilds = 0;
  RaycastFilter m_RaycastFilter;
  UiMesh m_Mesh;
};

// A graphic that a Mask above it clips through the stencil.
class MaskableGraphic : public Graphic {
 public:
  bool GetMaskable() const { return m_Maskable; }
  void SetMaskable(bool on) { m_Maskable = on; }
  // The number of masks at and above this widget, up to the nearest sorting canvas (0 when not
  // maskable).
  int GetStencilDepth() const;

 protected:
  MaskableGraphic() = default;
  UiMaterial GetModifiedMaterial(const UiMaterial& base) override;

 private:
  bool m_Maskable = true;
};

// Clips the widgets below it to its own graphic's rectangle (drawing and raycasts).
class Mask : public ComponentOf<Mask> {
 public:
  const char* TypeName() const override { return "Mask"; }
  bool GetShowMaskGraphic() const { return m_ShowMaskGraphic; }
  void SetShowMaskGraphic(bool on) { m_ShowMaskGraphic = on; }

 private:
  bool m_ShowMaskGraphic = true;
};

// The stencil material of a masked graphic at a depth (reference and read mask 2^depth - 1).
UiMaterial MakeStencilMaterial(const UiMaterial& base, int depth, StencilOp op, StencilCompare compare, int writeMask,
                               bool colorWrite);

}  // namespace sniper::engine::ui
