#include "engine/render/gl/GlEffectShaders.h"

#include "engine/render/gl/GlRenderer.h"

namespace sniper::engine::gl {

bool RegisterEffectShaders(GlRenderer& renderer) {
  const bool blur = renderer.RegisterBlitShader(
      shaders::kKillMomentBlurShader, {shaders::kKillMomentBlurPass0, shaders::kKillMomentBlurPass1});
  const bool night =
      renderer.RegisterBlitShader(shaders::kScopeNightVisionShader, {shaders::kScopeNightVisionPass0});
  return blur && night;
}

}  // namespace sniper::engine::gl
