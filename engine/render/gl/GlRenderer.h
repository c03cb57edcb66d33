#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/RgbaImage.h"

namespace sniper::engine::ui {
class WidgetTree;
}

namespace sniper::engine::gl {

struct GlRendererConfig {
  // Sprites and material textures by name: <texturesDir>/<name>.png.
  std::filesystem::path texturesDir;
  // Empty: DejaVu Sans.
  std::string fontPath;
};

struct GlFrameStats {
  int cameras = 0;
  int drawCalls = 0;
  std::int64_t triangles = 0;
  int particles = 0;
  int uiGraphics = 0;
};

// The OpenGL 3.3 core renderer. It needs a current context (SdlWindow makes one) from
// construction to destruction, on the main thread.
//
// A frame is Render(scene) and then RenderWidgets(tree), drawn into the screen (the window's
// drawable, SetScreenSize). Render clears the screen, then draws every live camera lowest depth
// first (RenderWalk) into its target texture or the screen, with its clear mode (Skybox clears
// to the scene's sky colour), culling mask, field of view and clip planes; the meshes are lit by
// the scene's sun and ambient light and fogged by its fog. Particles are billboards. When screen
// passes are registered, the screen cameras draw into a texture that the passes carry to the
// screen. RenderWidgets draws the UI canvases over everything in sorting order.
//
// Materials: "_Color" tints, "_MainTex" names a texture (a PNG in texturesDir, or a render
// texture); shaders whose names contain "Unlit" skip lighting; render queue 3000 and above is
// transparent (blended, drawn back to front after the rest). Submesh i draws with material i.
// A missing texture or sprite draws flat in its colour and logs one warning per name.
class GlRenderer final : public Renderer {
 public:
  // Runs after the screen cameras with what they drew (source) and writes into destination
  // (null: the screen), usually through Blit.
  using ScreenPass = std::function<void(GlRenderer& renderer, const RenderTexture& source, RenderTexture* destination)>;

  explicit GlRenderer(GlRendererConfig config = {});
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  const char* GetName() const override { return "opengl"; }
  void SetScreenSize(int widthPixels, int heightPixels);
  int GetScreenWidth() const;
  int GetScreenHeight() const;

  void Render(Scene& scene) override;
  void RenderWidgets(ui::WidgetTree& tree);

  std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDesc& desc) override;
  void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) override;
  // The material's shader must be a registered blit shader (null material: a plain copy); its
  // floats, colours, ints and textures are set on the uniforms of the same names.
  void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) override;

  // A blit shader: one fragment shader source per pass. Each sees `uniform sampler2D _MainTex`
  // (the source), `in vec2 v_Uv` and writes `out vec4 o_Color`; the "#version" line is added.
  bool RegisterBlitShader(const std::string& shaderName, const std::vector<std::string>& fragmentPasses);
  void AddScreenPass(std::string name, ScreenPass pass);
  void RemoveScreenPass(const std::string& name);

  // Waits until everything drawn so far is done (frame timing).
  void Finish();
  // The screen as drawn so far this frame, top row first.
  RgbaImage ReadScreen();
  const GlFrameStats& GetLastFrameStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace sniper::engine::gl
