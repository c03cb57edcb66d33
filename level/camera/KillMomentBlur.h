#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "level/camera/ScreenImageEffect.h"

namespace sniper::level {

// The kill camera's radial blur. The kill-camera sequence writes SampleDistance and
// SampleStrength directly and switches the component on and off. The blur runs at one eighth of
// the screen in two small temporary textures released in the same frame: the frame is copied
// down, blurred there with pass 0 of the material, and pass 1 draws the full frame combined with
// the blurred one to the screen. Without a material (or a camera) the frame is copied unchanged.
// With both values at 0 the passes still run; only disabling the component removes the cost.
class KillMomentBlur final : public ScreenImageEffect {
 public:
  static constexpr const char* kTypeName = "KillMomentBlur";
  // The blit shader of the game's blur material and its parameters.
  static constexpr const char* kShaderName = "KillMomentBlur";
  static constexpr const char* kSampleDistanceParameter = "_SampleDist";
  static constexpr const char* kSampleStrengthParameter = "_SampleStrength";
  static constexpr const char* kBlurredTextureParameter = "_BlurTex";
  static constexpr int kDownscale = 8;
  // The ranges the values are kept in when the scene sets them.
  static constexpr float kMaxSampleDistance = 1.0f;
  static constexpr float kMaxSampleStrength = 5.0f;

  std::shared_ptr<engine::Material> m_BlurMaterial;
  float SampleDistance = 0.17f;
  float SampleStrength = 2.09f;

  KillMomentBlur() = default;
  KillMomentBlur(const KillMomentBlur& other);

  // The size of the two small textures for a screen (integer division by 8).
  static glm::ivec2 BlurTextureSize(int screenWidth, int screenHeight);
  // A blur material of the game's shader.
  static std::shared_ptr<engine::Material> CreateDefaultMaterial();

 protected:
  void Draw(engine::Renderer& renderer, const std::shared_ptr<engine::RenderTexture>& frame) override;
};

}  // namespace sniper::level
