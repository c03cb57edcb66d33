/*
 * Builds the geometry of a sprite image according to its type. OnPopulateMesh is reached from
 * Graphic::GetMesh and picks a nine-part grid, a quad cut at the fill amount, or the base class's
 * full quad. All of them use the pixel-snapped rectangle and the tinted colour, so setters here
 * only need to mark the vertices dirty.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

const char* ToString(ImageType type) {
  switch (type) {
    case ImageType::Simple: return "Simple";
    case ImageType::Sliced: return "Sliced";
    case ImageType::Tiled: return "Tiled";
    case ImageType::Filled: return "Filled";
  }
  return "Unknown";
}

void Image::SetFillAmount(float amount) {
  m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  const auto size = GetTree().FindSpriteSize(m_Sprite);
  if (!size) {
    log::Error("Image::SetNativeSize: sprite '{}' of '{}' has no known size", m_Sprite, GetWidget().Path());
    return;
  }
  // SetSize allows for the anchors, so the rectangle gets this size even when it stretches with
  // its parent.
  GetWidget().Rect().SetSize(*size);
}

void Image::OnPopulateMesh(UiMesh& mesh) {
  if (m_Type == ImageType::Sliced) {
    // Without a known slice this falls through to the full quad below, which Simple and Tiled
    // images use as well.
    if (const SpriteSlice* slice = GetTree().FindSpriteSlice(m_Sprite)) {
      PopulateSliced(mesh, *slice);
      return;
    }
  }
  if (m_Type != ImageType::Filled) {
    MaskableGraphic::OnPopulateMesh(mesh);
    return;
  }
  // Horizontal fill from the left: the quad and its uvs are cut at the fill amount.
  if (m_FillAmount <= 0.0f) {
    // The mesh was cleared before this call, so returning here leaves an empty one and nothing is
    // drawn.
    return;
  }
  const UiRect r = GetPixelAdjustedRect();
  const glm::vec4 c = GetDrawnColor();
  // At a fill of 0.25, a rectangle from -100 to 100 ends at -50 and u stops at 0.25, so the sprite
  // is cropped rather than squeezed.
  const float right = r.x + r.width * m_FillAmount;
  mesh.AddVertex({r.x, r.y}, c, {0.0f, 0.0f});
  mesh.AddVertex({r.x, r.y + r.height}, c, {0.0f, 1.0f});
  mesh.AddVertex({right, r.y + r.height}, c, {m_FillAmount, 1.0f});
  mesh.AddVertex({right, r.y}, c, {m_FillAmount, 0.0f});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

// A 4 x 4 grid of vertices: the corners keep the border's size, the edges stretch one way and the
// middle both. A rectangle narrower or lower than its two borders shrinks them alike.
void Image::PopulateSliced(UiMesh& mesh, const SpriteSlice& slice) {
  const UiRect r = GetPixelAdjustedRect();
  const glm::vec4 c = GetDrawnColor();
  glm::vec4 border = slice.border * slice.unitsPerPixel;
  // Borders of 20 + 20 in a width of 30 give 0.75, so each shrinks to 15 and the middle column
  // closes to zero width instead of overlapping.
  const float fitX = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
  const float fitY = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
  border *= glm::vec4(fitX, fitY, fitX, fitY);
  const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
  const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
  // Texture coordinates use the unshrunk border in sprite pixels: 16 of 64 gives 0.25, whatever
  // size the corner is drawn at.
  const float us[4] = {0.0f, slice.border.x / slice.size.x, 1.0f - slice.border.z / slice.size.x, 1.0f};
  const float vs[4] = {0.0f, slice.border.y / slice.size.y, 1.0f - slice.border.w / slice.size.y, 1.0f};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      mesh.AddVertex({xs[column], ys[row]}, c, {us[column], vs[row]});
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Lower-left vertex of the cell, four to a row: row 1, column 2 gives 6, with 10 above it
      // and 7 to its right.
      const int a = row * 4 + column;
      mesh.AddTriangle(a, a + 4, a + 5);
      mesh.AddTriangle(a + 5, a + 1, a);
    }
  }
}

}  // namespace sniper::engine::ui
