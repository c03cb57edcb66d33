#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace sniper::engine {

class Camera;
class MeshRenderer;

// Draws nothing, but walks the cameras like a real backend (order and hooks, which the game's
// screen effects rely on) and records which drew, so headless runs and tests can look. Counting
// the renderers each camera would draw is a walk of every renderer: the headless game turns it off.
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

  // On by default; off, CameraDraw::visibleRenderers stays 0.
  void SetCountVisibleRenderers(bool count) { m_CountVisible = count; }

  std::int64_t GetFrameCount() const { return m_Frames; }
  const std::vector<CameraDraw>& GetLastFrame() const { return m_LastFrame; }
  const std::vector<BlitRecord>& GetBlits() const { return m_Blits; }
  std::size_t GetLiveTemporaryCount() const { return m_Temporaries.size(); }

 private:
  std::int64_t m_Frames = 0;
  bool m_CountVisible = true;
  std::vector<Camera*> m_Cameras;
  std::vector<MeshRenderer*> m_Visible;
  std::vector<CameraDraw> m_LastFrame;
  std::vector<BlitRecord> m_Blits;
  std::vector<std::shared_ptr<RenderTexture>> m_Temporaries;
};

}  // namespace sniper::engine
