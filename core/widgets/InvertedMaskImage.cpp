/*
 * Replaces the image's material, when it lies under a mask, with one that tests the stencil for
 * inequality.
 */
#include "core/widgets/InvertedMaskImage.h"

#include "engine/ui/Widget.h"

namespace sniper::core {

engine::ui::UiMaterial InvertedMaskImage::GetModifiedMaterial(const engine::ui::UiMaterial& base) {
  const int depth = GetStencilDepth();
  if (depth <= 0 || GetWidget().GetComponent<engine::ui::Mask>() != nullptr) {
    return base;
  }
  // Keep leaves the stencil as the mask wrote it, so drawing this image changes nothing for
  // others.
  m_StencilMaterial = engine::ui::MakeStencilMaterial(base, depth, engine::ui::StencilOp::Keep,
                                                      engine::ui::StencilCompare::NotEqual, 0, true);
  return m_StencilMaterial;
}

}  // namespace sniper::core
