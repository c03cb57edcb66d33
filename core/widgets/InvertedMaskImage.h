#pragma once

#include "engine/ui/Image.h"

namespace sniper::core {

// An image drawn everywhere except where the enclosing mask draws: a cut-out. Outside any mask,
// or on a widget that is a mask itself, it draws as a plain image.
class InvertedMaskImage : public engine::ui::ComponentOf<InvertedMaskImage, engine::ui::Image> {
 public:
  static constexpr const char* kTypeName = "InvertedMaskImage";
  const char* TypeName() const override { return kTypeName; }

  const engine::ui::UiMaterial& GetStencilMaterial() const { return m_StencilMaterial; }

 protected:
  engine::ui::UiMaterial GetModifiedMaterial(const engine::ui::UiMaterial& base) override;

 private:
  engine::ui::UiMaterial m_StencilMaterial;
};

}  // namespace sniper::core
