#pragma once

// Private to engine/render/gl: the state behind GlRenderer, shared by its scene and UI halves.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlGlyphAtlas.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlMeshPrograms.h"
#include "engine/render/gl/GlOutlinePass.h"
#include "engine/render/gl/GlProjectorPass.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/UiMesh.h"

namespace sniper::engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
struct Particle;
}  // namespace sniper::engine

namespace sniper::engine::ui {
class Widget;
class Graphic;
}  // namespace sniper::engine::ui

namespace sniper::engine {
class Projector;
}

namespace sniper::engine::gl {

struct GlDynamicBuffer {
  GLuint vao = 0;
  GLuint vbo = 0;
  std::size_t capacityBytes = 0;
  // Interleaved floats; attribute i has sizes[i] floats.
  void Create(const std::vector<int>& sizes);
  void Upload(const std::vector<float>& data);
  void Destroy();
};

// One sub-mesh of a renderer to draw, with its distance along the camera's view.
struct GlDrawItem {
  MeshRenderer* renderer = nullptr;
  const GlMesh* mesh = nullptr;
  std::size_t subMesh = 0;
  const Material* material = nullptr;
  float distance = 0.0f;
  // Place in the walk, to break ties as a stable sort would.
  std::uint32_t order = 0;
};

struct GlSprite {
  const Particle* particle = nullptr;
  float depth = 0.0f;
  std::uint32_t order = 0;
};

struct GlRenderer::Impl {
  explicit Impl(GlRendererConfig c);
  ~Impl();

  GlRendererConfig config;
  int screenWidth = 1280;
  int screenHeight = 720;
  std::int64_t frame = 0;
  bool frameOpen = false;
  // Where "the screen" is while cameras draw: 0, or the texture the screen passes start from.
  GLuint screenTarget = 0;

  GlMeshCache meshes;
  GlTextureCache textures;
  GlMeshPrograms meshPrograms;
  std::unique_ptr<GlProgram> skyProgram;
  std::unique_ptr<GlProgram> lensRingProgram;
  GlOutlinePass outlines;
  GlProjectorPass projectorPass;
  std::unique_ptr<GlProgram> particleProgram;
  std::unique_ptr<GlProgram> uiProgram;
  // Graphics on the plain white texture: the same colour without the texture fetch.
  std::unique_ptr<GlProgram> uiFlatProgram;
  std::unique_ptr<GlProgram> copyProgram;
  std::map<std::string, std::vector<std::unique_ptr<GlProgram>>, std::less<>> blitShaders;
  std::set<std::string, std::less<>> warnedBlitShaders;
  std::vector<std::pair<std::string, ScreenPass>> screenPasses;
  std::vector<std::shared_ptr<RenderTexture>> liveTemporaries;
  std::vector<std::shared_ptr<RenderTexture>> freeTemporaries;
  std::shared_ptr<RenderTexture> screenColor;
  GlDynamicBuffer particleBuffer;
  GlDynamicBuffer uiBuffer;
  GLuint emptyVao = 0;
  Material defaultMaterial{"Standard", "default"};
  std::map<std::string, std::unique_ptr<GlGlyphAtlas>, std::less<>> fonts;
  std::vector<float> scratch;
  // Per-frame lists, kept so that a frame allocates nothing once they have grown.
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> visible;
  std::vector<GlDrawItem> opaque;
  std::vector<GlDrawItem> transparent;
  std::vector<GlOutlinePass::Item> outlined;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<Projector*> projectors;
  std::vector<GlSilhouetteArea> silhouetteAreas;
  std::vector<GlSprite> sprites;

  bool uiStencilCleared = false;
  // Consecutive graphics that draw with the same state go out as one draw, in order.
  struct UiBatch {
    GLuint texture = 0;
    bool alphaOnly = false;
    bool flat = false;
    ui::UiMaterial stencil;
    bool forceNoColor = false;
  };
  UiBatch uiBatch;
  std::vector<float> uiVertices;

  GlFrameStats stats;
  GlFrameStats lastStats;

  void ClearScreen();
  GlGlyphAtlas& Font(const std::string& path);

  // UI half (GlRendererUi.cpp).
  void DrawSubtree(ui::Widget& widget, const ui::Widget& batchRoot, bool isBatchRoot);
  void DrawGraphic(ui::Graphic& graphic, const ui::UiMaterial& stencil, bool forceNoColor);
  void ApplyUiMaterial(const ui::UiMaterial& material, bool forceNoColor);
  void FlushUi();
};

}  // namespace sniper::engine::gl
