/*
 * Turns a widget's rectangle and colours into a cached mesh, and works out the material it is
 * drawn with. GetMesh rebuilds through the virtual OnPopulateMesh when the mesh is marked dirty or
 * the snapped rectangle differs from the one last built. GetMaterialForRendering passes a default
 * material through GetModifiedMaterial, where maskable graphics add a stencil test that depends on
 * the masks above them.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace sniper::engine::ui {

void Graphic::SetStateTint(glm::vec4 tint) {
  // Setting the same tint again must not cost a mesh rebuild.
  if (tint != m_StateTint) {
    m_StateTint = tint;
    SetVerticesDirty();
  }
}

const char* ToString(StencilOp op) {
  switch (op) {
    case StencilOp::Keep: return "Keep";
    case StencilOp::Replace: return "Replace";
    case StencilOp::Zero: return "Zero";
  }
  return "Unknown";
}

const char* ToString(StencilCompare compare) {
  switch (compare) {
    case StencilCompare::Always: return "Always";
    case StencilCompare::Equal: return "Equal";
    case StencilCompare::NotEqual: return "NotEqual";
  }
  return "Unknown";
}

bool Graphic::IsRaycastLocationValid(glm::vec2 screenPoint) const {
  return m_RaycastFilter ? m_RaycastFilter(screenPoint) : true;
}

const UiMesh& Graphic::GetMesh() {
  // A rectangle that moved, grew (a bar filling up) or was re-laid out for a new window size
  // makes the mesh stale too, though nothing marked it.
  const UiRect rect = GetPixelAdjustedRect();
  if (m_MeshDirty || rect != m_MeshRect) {
    // Populating appends vertices, and its triangle indices start at 0, so the old geometry has to
    // go first.
    m_Mesh.Clear();
    OnPopulateMesh(m_Mesh);
    m_MeshDirty = false;
    m_MeshRect = rect;
    ++m_MeshRebuilds;
  }
  return m_Mesh;
}

UiRect Graphic::GetPixelAdjustedRect() const {
  const UiRect rect = GetWidget().Rect().GetRect();
  const Canvas* canvas = GetCanvas();
  const float s = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  if (s <= 0.0f) {
    return rect;
  }
  // Edges are rounded in canvas pixels and the size follows from them. At scale 2, x = 10.3 and
  // width 20.4 give edges 10.5 and 30.5, so the width becomes 20.
  const float x0 = std::round(rect.x * s) / s;
  const float y0 = std::round(rect.y * s) / s;
  const float x1 = std::round((rect.x + rect.width) * s) / s;
  const float y1 = std::round((rect.y + rect.height) * s) / s;
  return {x0, y0, x1 - x0, y1 - y0};
}

const Canvas* Graphic::GetCanvas() const {
  const Canvas* canvas = GetWidget().GetComponentInParent<Canvas>();
  return canvas;
}

UiMaterial Graphic::GetMaterialForRendering() { return GetModifiedMaterial(UiMaterial{}); }

void Graphic::OnPopulateMesh(UiMesh& mesh) {
  const UiRect r = GetPixelAdjustedRect();
  const glm::vec4 color = GetDrawnColor();
  // Corners run bottom-left, top-left, top-right, bottom-right; with y up, both triangles wind
  // clockwise.
  mesh.AddVertex({r.x, r.y}, color, {0.0f, 0.0f});
  mesh.AddVertex({r.x, r.y + r.height}, color, {0.0f, 1.0f});
  mesh.AddVertex({r.x + r.width, r.y + r.height}, color, {1.0f, 1.0f});
  mesh.AddVertex({r.x + r.width, r.y}, color, {1.0f, 0.0f});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

int MaskableGraphic::GetStencilDepth() const {
  if (!m_Maskable) {
    return 0;
  }
  const Canvas* canvas = GetCanvas();
  const Canvas* stop = canvas != nullptr ? &canvas->SortingCanvas() : nullptr;
  int depth = 0;
  for (const Widget* w = &GetWidget(); w != nullptr; w = w->Parent()) {
    // The count starts at this widget, and the mask test precedes the stop test, so a mask on the
    // sorting canvas's own widget still counts. Inactive or disabled masks do not.
    if (const Mask* mask = w->GetComponent<Mask>(); mask != nullptr && mask->IsActiveAndEnabled()) {
      ++depth;
    }
    if (stop != nullptr && w == &stop->GetWidget()) {
      break;
    }
  }
  return depth;
}

UiMaterial MaskableGraphic::GetModifiedMaterial(const UiMaterial& base) {
  const int depth = GetStencilDepth();
  if (depth <= 0 || GetWidget().GetComponent<Mask>() != nullptr) {
    return base;
  }
  // Equal with a write mask of 0 draws only where the stencil bits of the enclosing masks are set,
  // and leaves the stencil unchanged.
  return MakeStencilMaterial(base, depth, StencilOp::Keep, StencilCompare::Equal, 0, true);
}

UiMaterial MakeStencilMaterial(const UiMaterial& base, int depth, StencilOp op, StencilCompare compare, int writeMask,
                               bool colorWrite) {
  UiMaterial m = base;
  // One low bit for each mask level: depth 3 gives (1 << 3) - 1 = 7, so the test looks at three
  // bits.
  const int bits = (1 << depth) - 1;
  m.stencil = true;
  m.stencilRef = bits;
  m.readMask = bits;
  m.writeMask = writeMask;
  m.stencilOp = op;
  m.stencilCompare = compare;
  m.colorWrite = colorWrite;
  return m;
}

}  // namespace sniper::engine::ui
