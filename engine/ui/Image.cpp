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
  GetWidget().Rect().SetSize(*size);
}

void Image::OnPopulateMesh(UiMesh& mesh) {
  if (m_Type != ImageType::Filled) {
    MaskableGraphic::OnPopulateMesh(mesh);
    return;
  }
  // Horizontal fill from the left: the quad and its uvs are cut at the fill amount.
  if (m_FillAmount <= 0.0f) {
    return;
  }
  const UiRect r = GetPixelAdjustedRect();
  const glm::vec4 c = GetDrawnColor();
  const float right = r.x + r.width * m_FillAmount;
  mesh.AddVertex({r.x, r.y}, c, {0.0f, 0.0f});
  mesh.AddVertex({r.x, r.y + r.height}, c, {0.0f, 1.0f});
  mesh.AddVertex({right, r.y + r.height}, c, {m_FillAmount, 1.0f});
  mesh.AddVertex({right, r.y}, c, {m_FillAmount, 0.0f});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

}  // namespace sniper::engine::ui
