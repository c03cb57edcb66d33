/*
 * Turns a captured camera frame into the picture on screen, blurred when a material, a camera and
 * two small textures can be had and copied as it is otherwise. The base class hands the frame to
 * Draw, which borrows the textures, runs its blits so that each reads what an earlier one wrote,
 * and gives the textures back before it returns.
 */
#include "level/camera/KillMomentBlur.h"

#include "engine/camera/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace sniper::level {

// The copy shares the original's material. That works because Draw writes both sample values right
// before it uses them.
KillMomentBlur::KillMomentBlur(const KillMomentBlur& other)
    : ScreenImageEffect(other),
      m_BlurMaterial(other.m_BlurMaterial),
      SampleDistance(other.SampleDistance),
      SampleStrength(other.SampleStrength) {}

// A 1920 x 1080 screen gives 240 x 135. A side under 8 pixels gives 0.
glm::ivec2 KillMomentBlur::BlurTextureSize(int screenWidth, int screenHeight) {
  return {screenWidth / kDownscale, screenHeight / kDownscale};
}

std::shared_ptr<engine::Material> KillMomentBlur::CreateDefaultMaterial() {
  return std::make_shared<engine::Material>(kShaderName, "KillMomentBlur");
}

void KillMomentBlur::Draw(engine::Renderer& renderer, const std::shared_ptr<engine::RenderTexture>& frame) {
  engine::Material* material = m_BlurMaterial.get();
  if (material == nullptr || GetTargetCamera() == nullptr) {
    renderer.Blit(frame.get(), nullptr, nullptr, 0);
    return;
  }
  material->SetFloat(kSampleDistanceParameter, SampleDistance);
  material->SetFloat(kSampleStrengthParameter, SampleStrength);
  const glm::ivec2 size = BlurTextureSize(engine::Screen::Width(), engine::Screen::Height());
  engine::RenderTextureDesc desc;
  desc.width = size.x;
  desc.height = size.y;
  desc.depthBits = 0;
  desc.filter = engine::TextureFilter::Bilinear;
  desc.name = "KillMomentBlur small";
  const std::shared_ptr<engine::RenderTexture> down = renderer.GetTemporary(desc);
  desc.name = "KillMomentBlur blurred";
  const std::shared_ptr<engine::RenderTexture> blurred = renderer.GetTemporary(desc);
  if (down == nullptr || blurred == nullptr) {
    // A screen under 8 pixels: nothing to blur at that size.
    renderer.Blit(frame.get(), nullptr, nullptr, 0);
  } else {
    renderer.Blit(frame.get(), down.get(), nullptr, 0);
    // The blur needs a second texture because a pass cannot read the texture it is writing.
    renderer.Blit(down.get(), blurred.get(), material, 0);
    material->SetTexture(kBlurredTextureParameter, blurred);
    renderer.Blit(frame.get(), nullptr, material, 1);
    // The material must not keep a released texture alive.
    material->SetTexture(kBlurredTextureParameter, nullptr);
  }
  // Either request can fail alone, so each texture is tested before it is released.
  if (down != nullptr) {
    renderer.ReleaseTemporary(down);
  }
  if (blurred != nullptr) {
    renderer.ReleaseTemporary(blurred);
  }
}

}  // namespace sniper::level
