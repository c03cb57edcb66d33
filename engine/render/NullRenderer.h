#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace sniper::engine {

// Draws nothing, but walks the scene like a real backend (cameras, hooks, visible renderers) and
// records what it would have drawn, so headless runs and tests can look.
class NullRenderer : public Renderer {
 public:
  struct CameraDraw {
    std::string cameraObject;
    std::size_t visibleRenderers = 0;
    bool toTexture = false;
  };
  struct BlitRecord {
    std::string source;
    std::string destination;  // "" for the screen
    std::string material;
    int pass = 0;
  };

  const char* GetName() const override { return "null"; }
  void Render(Scene& scene) override;
  std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDesc& desc) override;
  void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) override;
  void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) override;

  std::int64_t GetFrameCount() const { return m_Frames; }
  const std::vector<CameraDraw>& GetLastFrame() const { return m_LastFrame; }
  const std::vector<BlitRecord>& GetBlits() const { return m_Blits; }
  std::size_t GetLiveTemporaryCount() const { return m_Temporaries.size(); }

 private:
  std::int64_t m_Frames = 0;
  std::vector<CameraDraw> m_LastFrame;
  std::vector<BlitRecord> m_Blits;
  std::vector<std::shared_ptr<RenderTexture>> m_Temporaries;
};

}  // namespace sniper::engine
