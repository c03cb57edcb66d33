#pragma once

#include <memory>

#include "level/camera/INightVisionFilter.h"
#include "level/camera/ScreenImageEffect.h"

namespace sniper::level {

// The scope view's night vision: the scope camera's frame is drawn to the screen through the
// night-vision material (every pass in order), or copied unchanged without a material or camera.
// The camera rig enables it for night levels only (INightVisionFilter).
class ScopeNightVisionFilter final : public ScreenImageEffect, public INightVisionFilter {
 public:
  static constexpr const char* kTypeName = "ScopeNightVisionFilter";
  static constexpr const char* kShaderName = "ScopeNightVision";
  // Passes of the game's night-vision shader.
  static constexpr int kPassCount = 1;

  std::shared_ptr<engine::Material> m_FilterMaterial;
  int m_PassCount = kPassCount;

  ScopeNightVisionFilter() = default;
  ScopeNightVisionFilter(const ScopeNightVisionFilter& other);

  static std::shared_ptr<engine::Material> CreateDefaultMaterial();

  void SetNightVisionEnabled(bool enabled) override { SetEnabled(enabled); }

 protected:
  void Draw(engine::Renderer& renderer, const std::shared_ptr<engine::RenderTexture>& frame) override;
};

}  // namespace sniper::level
