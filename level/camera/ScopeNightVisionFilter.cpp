/*
 * Draws the captured scope frame to the screen through the passes of a material, each pass reading
 * the result of the one before. A single pass or a plain copy needs one blit and no extra texture;
 * longer chains borrow step textures and hold at most two at a time.
 */
#include "level/camera/ScopeNightVisionFilter.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace sniper::level {

ScopeNightVisionFilter::ScopeNightVisionFilter(const ScopeNightVisionFilter& other)
    : ScreenImageEffect(other), m_FilterMaterial(other.m_FilterMaterial), m_PassCount(other.m_PassCount) {}

std::shared_ptr<engine::Material> ScopeNightVisionFilter::CreateDefaultMaterial() {
  return std::make_shared<engine::Material>(kShaderName, "ScopeNightVision");
}

void ScopeNightVisionFilter::Draw(engine::Renderer& renderer,
                                  const std::shared_ptr<engine::RenderTexture>& frame) {
  const engine::Material* material = m_FilterMaterial.get();
  // With a pass count of 1 or less, pass 0 alone draws straight to the screen.
  if (material == nullptr || GetTargetCamera() == nullptr || m_PassCount <= 1) {
    renderer.Blit(frame.get(), nullptr,
                  material != nullptr && GetTargetCamera() != nullptr ? material : nullptr, 0);
    return;
  }
  // Every pass but the last draws into a screen-sized step texture.
  engine::RenderTextureDesc desc = frame->GetDesc();
  desc.depthBits = 0;
  desc.name = "ScopeNightVision step";
  std::shared_ptr<engine::RenderTexture> source = frame;
  std::shared_ptr<engine::RenderTexture> held;
  // With three passes, pass 0 draws the frame into A, pass 1 draws A into B and A is released,
  // then pass 2 draws B to the screen and B is released.
  for (int pass = 0; pass < m_PassCount; ++pass) {
    std::shared_ptr<engine::RenderTexture> destination;
    if (pass + 1 < m_PassCount) {
      destination = renderer.GetTemporary(desc);
    }
    renderer.Blit(source.get(), destination.get(), material, pass);
    // The texture just read can go back only after the blit that used it.
    if (held != nullptr) {
      renderer.ReleaseTemporary(held);
    }
    held = destination;
    source = destination;
    // No step texture was available, so this pass went to the screen and the next would have no
    // source.
    if (source == nullptr && pass + 1 < m_PassCount) {
      break;
    }
  }
}

}  // namespace sniper::level
