/*
 * Draws a scene through its cameras with OpenGL, then runs screen passes over the result. For each
 * camera Render picks a framebuffer, clears it, sorts the visible meshes into opaque, transparent
 * and outlined lists, and draws opaque meshes, projectors, sky, outlines, transparent meshes,
 * particles and the lens rim, in that order when the target has depth. These steps share the GL
 * state, so a camera sets what it needs at its start and a step that changes it must leave what
 * the next one expects. When screen passes are registered the cameras draw into an off-screen
 * picture, which the passes hand on through temporary textures until the last writes to the
 * screen. Blit serves such passes by drawing one texture into another with a registered shader or
 * a plain copy.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderWalk.h"
#include "engine/render/gl/GlEffectShaders.h"
#include "engine/render/gl/GlRendererImpl.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FontMetrics.h"

namespace sniper::engine::gl {
namespace {

// Materials whose queue is 3000 or more go to the blended list, sorted far to near; the rest are
// drawn as opaque.
constexpr int kTransparentQueue = 3000;

// The six planes of a view-projection matrix, each as (normal, distance): inside when >= 0.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
  // Each row times a point gives one clip coordinate. A point is inside when -w <= x <= w, which
  // is r3 + r0 >= 0 and r3 - r0 >= 0; the same holds for y and z. The planes are not normalised,
  // so only the sign of a result means anything.
  const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool BoxOutside(const std::array<glm::vec4, 6>& planes, const Bounds& box) {
  const glm::vec3 lo = box.Min();
  const glm::vec3 hi = box.Max();
  for (const glm::vec4& p : planes) {
    // The corner furthest along the plane's normal.
    const glm::vec3 v(p.x >= 0.0f ? hi.x : lo.x, p.y >= 0.0f ? hi.y : lo.y, p.z >= 0.0f ? hi.z : lo.z);
    // When even this corner is behind one plane, the whole box is. A box near a corner of the
    // frustum can be outside without being behind a single plane; it is then kept and drawn for
    // nothing, but a visible one is not dropped.
    if (glm::dot(glm::vec3(p), v) + p.w < 0.0f) {
      return true;
    }
  }
  return false;
}

using DrawItem = GlDrawItem;

// Goes by the name alone, and case matters: a shader name with "Unlit" anywhere in it gets no
// lighting.
bool IsUnlit(const Material& material) { return material.GetShaderName().find("Unlit") != std::string::npos; }

}  // namespace

// Lays out floats interleaved in one buffer, attribute i at shader location i. Sizes {3, 4, 2}
// make a vertex of 9 floats, 36 bytes, with attributes at bytes 0, 12 and 28.
void GlDynamicBuffer::Create(const std::vector<int>& sizes) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  // The buffer has to be bound before glVertexAttribPointer, which records the current array
  // buffer in the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  int stride = 0;
  for (int s : sizes) {
    stride += s;
  }
  int offset = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(i));
    glVertexAttribPointer(static_cast<GLuint>(i), sizes[i], GL_FLOAT, GL_FALSE, stride * static_cast<GLsizei>(sizeof(float)),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset) * sizeof(float)));
    offset += sizes[i];
  }
  glBindVertexArray(0);
}

// Leaves the vertex array bound, and the particle draw in Render counts on that.
void GlDynamicBuffer::Upload(const std::vector<float>& data) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  const std::size_t bytes = data.size() * sizeof(float);
  if (bytes > capacityBytes) {
    // At least doubles, so a slowly growing load does not reallocate every frame: a capacity of
    // 1000 asked for 1100 becomes 2000, asked for 5000 becomes 5000. The new store has no
    // contents, and the upload below fills the part in use.
    capacityBytes = std::max(bytes, capacityBytes * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacityBytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

void GlDynamicBuffer::Destroy() {
  if (vao != 0) {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
  }
  vao = vbo = 0;
}

// Creates GL objects at once, so a context must be current before the renderer is made; the
// destructor needs it as well.
GlRenderer::Impl::Impl(GlRendererConfig c) : config(std::move(c)), textures(config.texturesDir) {
  skyProgram = GlProgram::Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
  lensRingProgram = GlProgram::Build("lens ring", shaders::kLensRingVertex, shaders::kLensRingFragment);
  particleProgram = GlProgram::Build("particles", shaders::kParticleVertex, shaders::kParticleFragment);
  uiProgram = GlProgram::Build("ui", shaders::kUiVertex, shaders::kUiFragment);
  uiFlatProgram = GlProgram::Build("ui flat", shaders::kUiVertex, shaders::kUiFlatFragment);
  copyProgram = GlProgram::Build("copy", shaders::kBlitVertex, std::string(shaders::kBlitPrelude) + shaders::kCopyFragment);
  // These sizes have to match the floats Render writes per particle vertex: position, colour,
  // corner.
  particleBuffer.Create({3, 4, 2});
  uiBuffer.Create({2, 4, 2});
  // The core profile draws nothing without a vertex array bound, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &emptyVao);
  defaultMaterial.SetColor("_Color", glm::vec4(0.75f, 0.75f, 0.75f, 1.0f));
}

GlRenderer::Impl::~Impl() {
  particleBuffer.Destroy();
  uiBuffer.Destroy();
  glDeleteVertexArrays(1, &emptyVao);
}

GlGlyphAtlas& GlRenderer::Impl::Font(const std::string& path) {
  // The path given wins, then the configured one, then the default. The resolved path is the key,
  // so an empty path and the same font named outright share one atlas.
  const std::string resolved = !path.empty() ? path : !config.fontPath.empty() ? config.fontPath : ui::FontMetrics::kDefaultFontPath;
  auto& slot = fonts[resolved];
  if (!slot) {
    slot = std::make_unique<GlGlyphAtlas>(resolved);
  }
  return *slot;
}

void GlRenderer::Impl::ClearScreen() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
  // glClear obeys the scissor and the write masks, so whatever was left set is undone first.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

GlRenderer::GlRenderer(GlRendererConfig config) : m_Impl(std::make_unique<Impl>(std::move(config))) {
  RegisterEffectShaders(*this);
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetScreenSize(int widthPixels, int heightPixels) {
  if (widthPixels < 1 || heightPixels < 1) {
    log::Error("GlRenderer::SetScreenSize: {}x{} is not a usable size", widthPixels, heightPixels);
    return;
  }
  m_Impl->screenWidth = widthPixels;
  m_Impl->screenHeight = heightPixels;
}

int GlRenderer::GetScreenWidth() const { return m_Impl->screenWidth; }
int GlRenderer::GetScreenHeight() const { return m_Impl->screenHeight; }
// Filled at the end of Render, so while a frame is being drawn these are the numbers of the one
// before.
const GlFrameStats& GlRenderer::GetLastFrameStats() const { return m_Impl->lastStats; }

namespace {

// The horizon takes the fog's tint where there is fog, else a paler sky.
glm::vec3 SkyHorizon(const RenderSettings& settings) {
  const glm::vec3 zenith(settings.EffectiveSkyColor());
  // Fog takes 80 percent of the mix. Without it 45 percent white is mixed in: a zenith channel of
  // 0.2 becomes 0.56.
  return settings.fogEnabled ? glm::mix(zenith, glm::vec3(settings.fogColor), 0.8f)
                             : glm::mix(zenith, glm::vec3(1.0f), 0.45f);
}

// The sky gradient's colour in one direction (as the sky shader draws it, without the sun).
glm::vec3 SkyColorToward(const RenderSettings& settings, const glm::vec3& direction) {
  // Directions below the horizon count as level and get the horizon colour. The root brings the
  // zenith in quickly: a height of 0.25 is already halfway.
  const float up = glm::clamp(glm::normalize(direction).y, 0.0f, 1.0f);
  return glm::mix(SkyHorizon(settings), glm::vec3(settings.EffectiveSkyColor()), std::sqrt(up));
}

void DrawLensStrip(GlProgram& program, GLuint emptyVao, const glm::vec3& lens, int width, int height, bool rim) {
  program.Use();
  program.Set("u_Lens", lens);
  program.Set("u_ViewSize", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  program.Set("u_Rim", rim ? 1 : 0);
  program.Set("u_RimStart", shaders::kLensRimStart);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao);
  // A strip of n segments has n + 1 edges of two vertices each.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (shaders::kLensSegments + 1));
  glEnable(GL_CULL_FACE);
}

// A sky material's sky: what the scene leaves empty, drawn at the far plane after the opaque
// scene so covered pixels are not shaded, no depth written (without one the camera clears to
// the flat sky colour).
void DrawSky(GlProgram& sky, GLuint emptyVao, const RenderSettings& settings, const glm::mat4& viewProjection) {
  const glm::vec3 zenith(settings.EffectiveSkyColor());
  const glm::vec3 horizon = SkyHorizon(settings);
  sky.Use();
  sky.Set("u_InvViewProj", glm::inverse(viewProjection));
  sky.Set("u_Zenith", zenith);
  sky.Set("u_Horizon", horizon);
  sky.Set("u_ToSun", -settings.EffectiveSunDirection());
  sky.Set("u_SunColor", settings.EffectiveSunColor());
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

// What a camera drew into its texture, for the projectors that cast it: a silhouette camera over
// a black clear leaves black outside its objects' rectangle; anything else may darken anywhere.
void NoteSilhouetteArea(std::vector<GlSilhouetteArea>& areas, const Camera& camera, bool silhouette,
                        const std::vector<GlDrawItem>& drawn, const glm::mat4& viewProjection, std::int64_t frame) {
  // The address is only compared, not followed, so an entry may outlive its texture.
  const RenderTexture* texture = camera.GetTargetTexture().get();
  auto it = std::find_if(areas.begin(), areas.end(), [&](const GlSilhouetteArea& a) { return a.texture == texture; });
  // An entry is free once it has missed a whole frame: in frame 10 those last written in frame 8
  // or earlier can be taken over.
  if (it == areas.end()) {
    // Entries of textures gone or no longer drawn are reused: the list stays as long as the cameras.
    it = std::find_if(areas.begin(), areas.end(), [&](const GlSilhouetteArea& a) { return a.frame < frame - 1; });
    if (it == areas.end()) {
      it = areas.insert(areas.end(), GlSilhouetteArea{});
    }
    it->texture = texture;
  }
  it->frame = frame;
  // Starts as the whole texture, and each early return below leaves it so; that is the answer when
  // the drawn part cannot be told.
  it->uv = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  // Only red is tested, because the projector shader reads no other channel.
  if (!silhouette || camera.GetClearMode() != CameraClearMode::SolidColor || camera.GetBackgroundColor().r > 0.0f) {
    return;
  }
  glm::vec2 low(1.0f);
  glm::vec2 high(0.0f);
  for (const GlDrawItem& item : drawn) {
    const Bounds bounds = item.renderer->GetWorldBounds();
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner = bounds.center + bounds.size * 0.5f *
                                                   glm::vec3((i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f,
                                                             (i & 4) != 0 ? 1.0f : -1.0f);
      const glm::vec4 clip = viewProjection * glm::vec4(corner, 1.0f);
      if (clip.w <= 1e-4f) {
        return;  // round the eye of a perspective camera: the whole texture
      }
      const glm::vec2 uv = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
      low = glm::min(low, uv);
      high = glm::max(high, uv);
    }
  }
  // Two texels of margin for the filtering; nothing drawn gives an empty rectangle.
  const glm::vec2 margin(2.0f / static_cast<float>(std::max(camera.GetPixelWidth(), 1)),
                         2.0f / static_cast<float>(std::max(camera.GetPixelHeight(), 1)));
  low = glm::clamp(low - margin, 0.0f, 1.0f);
  high = glm::clamp(high + margin, 0.0f, 1.0f);
  // All zeros has no width, and the projector pass then skips this texture's projectors for the
  // frame.
  it->uv = drawn.empty() ? glm::vec4(0.0f) : glm::vec4(low, high);
}

}  // namespace

// Order matters throughout: the covering camera is found first, then the cameras draw, then the
// screen passes run, and only after that are the caches pruned and the counts published.
void GlRenderer::Render(Scene& scene) {
  Impl& s = *m_Impl;
  ++s.frame;
  s.stats = GlFrameStats{};
  s.frameOpen = true;
  // Cameras have no viewport rectangle: a screen camera that clears its colour hides every
  // screen camera before it (the overview behind the open scope) and the screen's own clear.
  Camera* screenCover = nullptr;
  Camera::GetAllCameras(scene, s.cameras);
  for (Camera* camera : s.cameras) {
    if (camera->IsActiveAndEnabled() && camera->GetTargetTexture() == nullptr &&
        (camera->GetClearMode() == CameraClearMode::Skybox || camera->GetClearMode() == CameraClearMode::SolidColor ||
         camera->GetLensRadius() > 0.0f)) {
      // Each match replaces the one before, so the last one in the list is kept. A lens camera
      // counts whatever its clear mode, since it blackens the whole screen around its lens.
      screenCover = camera;
    }
  }
  if (screenCover == nullptr) {
    s.ClearScreen();
  }
  const bool passes = !s.screenPasses.empty();
  s.screenTarget = 0;
  if (passes) {
    if (s.screenColor == nullptr || s.screenColor->GetWidth() != s.screenWidth ||
        s.screenColor->GetHeight() != s.screenHeight) {
      RenderTextureDesc desc;
      desc.width = s.screenWidth;
      desc.height = s.screenHeight;
      desc.depthBits = 24;
      desc.name = "ScreenColor";
      s.screenColor = std::make_shared<RenderTexture>(desc);
    }
    GlRenderTarget* target = s.textures.Target(s.screenColor, s.frame);
    s.screenTarget = target != nullptr ? target->framebuffer : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, s.screenTarget);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  const RenderSettings& settings = scene.GetRenderSettings();
  RenderWalk::ForEachCamera(scene, s.cameras, [&](Camera& camera) {
    // Screen cameras before the covering one are skipped. Reaching it resets screenCover to null,
    // so those after it draw over its picture. Cameras with a target texture are not affected.
    if (screenCover != nullptr && camera.GetTargetTexture() == nullptr) {
      if (&camera != screenCover) {
        return;
      }
      screenCover = nullptr;
    }
    ++s.stats.cameras;
    GLuint framebuffer = s.screenTarget;
    int width = s.screenWidth;
    int height = s.screenHeight;
    bool depth = true;
    const bool intoTexture = camera.GetTargetTexture() != nullptr;
    if (const auto& texture = camera.GetTargetTexture()) {
      GlRenderTarget* target = s.textures.Target(texture, s.frame);
      if (target == nullptr) {
        return;
      }
      framebuffer = target->framebuffer;
      width = target->desc.width;
      height = target->desc.height;
      depth = target->desc.depthBits > 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    GLbitfield clear = 0;
    glm::vec4 clearColor(0.0f);
    switch (camera.GetClearMode()) {
      case CameraClearMode::Skybox: clearColor = settings.EffectiveSkyColor(); clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
      case CameraClearMode::SolidColor: clearColor = camera.GetBackgroundColor(); clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
      case CameraClearMode::DepthOnly: clear = GL_DEPTH_BUFFER_BIT; break;
      case CameraClearMode::Nothing: break;
    }
    // The stencil is cleared with the depth, in one pass: the outline pass then finds it clear.
    bool stencilCleared = (clear & GL_DEPTH_BUFFER_BIT) != 0;
    if (stencilCleared) {
      clear |= GL_STENCIL_BUFFER_BIT;
    }
    // The scope's lens: black around it; the scene is drawn only inside its square, and the
    // ring between circle and square, drawn first at the near plane, keeps it out of the corners.
    glm::vec3 lens(0.0f);
    glm::ivec4 area(0, 0, width, height);
    // For a radius of 1 on 1920x1080 the centre is (960, 540), the radius 540 pixels, and the area
    // becomes (420, 0, 1080, 1080).
    if (camera.GetLensRadius() > 0.0f) {
      lens = glm::vec3(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f,
                       0.5f * camera.GetLensRadius() * static_cast<float>(std::min(width, height)));
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      // Has to run before the scissor is set, so that the black reaches the whole target.
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      // Inside the lens only the colour is left to clear (a cut-out clear is a drawn quad).
      clear &= GL_COLOR_BUFFER_BIT;
      stencilCleared = true;
      const int left = std::max(0, static_cast<int>(std::floor(lens.x - lens.z)));
      const int bottom = std::max(0, static_cast<int>(std::floor(lens.y - lens.z)));
      const int right = std::min(width, static_cast<int>(std::ceil(lens.x + lens.z)));
      const int top = std::min(height, static_cast<int>(std::ceil(lens.y + lens.z)));
      area = glm::ivec4(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
      // The scissor stays on for the rest of this camera, clears and draws alike, and is switched
      // off again at its end.
      glEnable(GL_SCISSOR_TEST);
      glScissor(area.x, area.y, area.z, area.w);
    }
    // Through the narrow lens the sky is one shade: the gradient toward the middle of the view,
    // cleared instead of drawn (a pass over the lens costs a software rasteriser dearly).
    const bool skyPass = camera.GetClearMode() == CameraClearMode::Skybox && settings.skybox != nullptr &&
                         s.skyProgram != nullptr && lens.z <= 0.0f;
    if (camera.GetClearMode() == CameraClearMode::Skybox && settings.skybox != nullptr && lens.z > 0.0f) {
      clearColor = glm::vec4(SkyColorToward(settings, camera.GetTransform().Forward()), 1.0f);
    }
    if (clear != 0) {
      // A picture drawn into a texture keeps its background's alpha, so a screen shows what lies
      // behind it (part icons over their cells); the screen itself is always opaque.
      glClearColor(clearColor.r, clearColor.g, clearColor.b, intoTexture ? clearColor.a : 1.0f);
      glClear(clear);
    }
    if (depth) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A camera with a replacement shader draws silhouettes: every opaque mesh flat white (the
    // blob shadow's camera), nothing else.
    const bool silhouette = !camera.GetReplacementShader().empty();

    // Works through the depth test, so a target without depth goes without this ring.
    if (lens.z > 0.0f && depth && s.lensRingProgram != nullptr) {
      DrawLensStrip(*s.lensRingProgram, s.emptyVao, lens, width, height, false);
      ++s.stats.drawCalls;
    }

    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    const auto planes = FrustumPlanes(viewProjection);
    const glm::vec3 eye = camera.GetTransform().GetPosition();
    const glm::vec3 forward = camera.GetTransform().Forward();

    std::vector<DrawItem>& opaque = s.opaque;
    std::vector<DrawItem>& transparent = s.transparent;
    std::vector<GlOutlinePass::Item>& outlined = s.outlined;
    opaque.clear();
    transparent.clear();
    outlined.clear();
    RenderWalk::CollectVisible(scene, camera, s.visible);
    for (MeshRenderer* renderer : s.visible) {
      const Bounds bounds = renderer->GetWorldBounds();
      if (BoxOutside(planes, bounds)) {
        continue;
      }
      const GlMesh* mesh = s.meshes.Get(renderer->GetMesh(), s.frame);
      if (mesh == nullptr) {
        continue;
      }
      const std::size_t materials = renderer->GetMaterialCount();
      // With no materials at all, each submesh is drawn in the default one. Otherwise the smaller
      // count decides: 3 submeshes with 2 materials draw the first two. An empty material slot
      // also falls back to the default.
      const std::size_t count = materials == 0 ? mesh->subMeshes.size() : std::min(materials, mesh->subMeshes.size());
      // Depth along the view direction, taken at the centre of the bounds, not the straight
      // distance to the eye.
      const float distance = glm::dot(bounds.center - eye, forward);
      if (const GlOutlinePass::Item outline = GlOutlinePass::Find(*renderer, mesh); outline.fill != nullptr) {
        outlined.push_back(outline);
      }
      for (std::size_t i = 0; i < count; ++i) {
        const Material* material = materials == 0 ? nullptr : renderer->GetSharedMaterials()[i].get();
        if (material == nullptr) {
          material = &s.defaultMaterial;
        }
        // The outline's materials are drawn by the outline pass, not as copies of the mesh.
        if (GlOutlinePass::IsOutlineShader(*material)) {
          continue;
        }
        std::vector<DrawItem>& list = material->GetRenderQueue() >= kTransparentQueue ? transparent : opaque;
        // The position in the list is kept as the tie-breaker for the sorts below.
        list.push_back(DrawItem{renderer, mesh, i, material, distance, static_cast<std::uint32_t>(list.size())});
      }
    }
    // Ties keep the walk's order, as a stable sort would, without the buffer one allocates.
    std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
      // The sorting order outranks distance: a renderer with order 1 is drawn after one with order
      // 0 even when it is further away.
      if (a.renderer->GetSortingOrder() != b.renderer->GetSortingOrder()) {
        return a.renderer->GetSortingOrder() < b.renderer->GetSortingOrder();
      }
      if (a.distance != b.distance) {
        return a.distance > b.distance;
      }
      return a.order < b.order;
    });
    // Opaque ones near to far: the depth test then rejects hidden pixels before they are shaded.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
      return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });

    GlMeshPrograms::CameraUniforms uniforms;
    uniforms.viewProjection = viewProjection;
    uniforms.eye = eye;
    uniforms.ambient = settings.EffectiveAmbient();
    uniforms.sunDirection = settings.EffectiveSunDirection();
    uniforms.sunColor = settings.EffectiveSunColor();
    // A silhouette must stay pure white, so fog is left out for it.
    uniforms.fogMode = settings.fogEnabled && !silhouette ? static_cast<int>(settings.fogMode) : 0;
    uniforms.fogColor = glm::vec3(settings.fogColor);
    uniforms.fogParams = glm::vec3(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity);
    // A texel of a 128-texel surface per pixel at one unit of distance through this lens.
    uniforms.detailTexels = 128.0f * 2.0f * std::tan(glm::radians(camera.GetFieldOfView()) * 0.5f) /
                            static_cast<float>(std::max(height, 1));
    // For a 90 degree view 1080 pixels high detailTexels is 256 / 1080, about 0.24. The values go
    // in before the first mesh program of this camera is used.
    s.meshPrograms.BeginCamera(uniforms);
    glActiveTexture(GL_TEXTURE0);

    auto draw = [&](const DrawItem& item) {
      const Material& material = *item.material;
      // A silhouette has no textures, detail or lighting, which together leaves the flat colour
      // set below.
      const auto texture = silhouette ? nullptr : material.GetTexture("_MainTex");
      const auto detail = silhouette ? nullptr : material.GetTexture("_DetailTex");
      // Zero without a detail texture, so this one number decides the program, the uniform and the
      // binding.
      const float detailStrength = detail != nullptr ? material.GetFloat("_DetailStrength", 0.5f) : 0.0f;
      GlProgram* program = s.meshPrograms.Use(texture != nullptr, detailStrength > 0.0f, !silhouette && !IsUnlit(material));
      if (program == nullptr) {
        return;
      }
      const glm::mat4& model = item.renderer->GetTransform().GetLocalToWorldMatrix();
      const glm::mat3 linear(model);
      program->Set("u_Model", model);
      // Keeps normals at right angles to the surface when the scale is uneven.
      program->Set("u_NormalMatrix", glm::inverseTranspose(linear));
      // Our front faces wind clockwise; a mirroring transform turns them round.
      glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
      program->Set("u_Color", silhouette ? glm::vec4(1.0f) : material.GetColor("_Color", glm::vec4(1.0f)));
      if (texture != nullptr) {
        glBindTexture(GL_TEXTURE_2D, s.textures.Resolve(texture.get(), s.frame));
      }
      if (detailStrength > 0.0f) {
        // A tile of 4 gives 0.25; the floor of 0.01 prevents a division by zero.
        program->Set("u_Detail", glm::vec2(1.0f / std::max(material.GetFloat("_DetailTile", 4.0f), 0.01f), detailStrength));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, s.textures.Resolve(detail.get(), s.frame));
        glActiveTexture(GL_TEXTURE0);
      }
      glBindVertexArray(item.mesh->vao);
      const GlMesh::Range& range = item.mesh->subMeshes[item.subMesh];
      // glDrawElements wants a byte offset into the index buffer: index 300 of 4 bytes each is
      // byte 1200.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
      ++s.stats.drawCalls;
      s.stats.triangles += static_cast<std::int64_t>(range.indexCount / 3);
    };
    // Without a depth buffer the sky goes first, and the scene over it.
    const auto drawSky = [&] {
      if (skyPass && !silhouette) {
        DrawSky(*s.skyProgram, s.emptyVao, settings, viewProjection);
        ++s.stats.drawCalls;
        // The sky made its own program current; as after the projector and outline passes, Forget
        // comes before mesh programs are used again.
        s.meshPrograms.Forget();
      }
    };
    glDisable(GL_BLEND);
    if (!depth) {
      drawSky();
    }
    for (const DrawItem& item : opaque) {
      draw(item);
    }
    if (intoTexture) {
      // Recorded before any later camera runs its projector pass; that pass accepts only an area
      // from the same frame.
      NoteSilhouetteArea(s.silhouetteAreas, camera, silhouette, opaque, viewProjection, s.frame);
    }
    if (silhouette) {
      // This way out skips the clean-up at the end of the callback, so it undoes the scissor and
      // the binding itself.
      glDisable(GL_SCISSOR_TEST);
      glBindVertexArray(0);
      return;
    }
    scene.CollectComponents(s.projectors);
    if (!s.projectors.empty()) {
      s.projectorPass.Draw(s.projectors, opaque, s.silhouetteAreas, viewProjection, glm::ivec2(width, height), area,
                           s.textures, s.frame, s.stats.drawCalls);
      // The projector pass leaves the scissor test on. With a lens it must stay on for the draws
      // that follow; without one it goes off.
      if (lens.z <= 0.0f) {
        glDisable(GL_SCISSOR_TEST);
      }
      s.meshPrograms.Forget();
    }
    if (depth) {
      drawSky();
    }
    if (!outlined.empty()) {
      const glm::vec2 viewport(static_cast<float>(camera.GetPixelWidth()),
                               static_cast<float>(camera.GetPixelHeight()));
      // The flag says whether the stencil is still uncleared: true for a camera without a lens
      // that clears nothing, false for one that clears its depth.
      s.outlines.Draw(outlined, viewProjection, viewport, !stencilCleared, s.stats.drawCalls);
      s.meshPrograms.Forget();
    }
    glEnable(GL_BLEND);
    // Alpha builds up as coverage: half over half gives 0.5 + 0.5 * 0.5 = 0.75, so a picture drawn
    // into a texture stays see-through where little was drawn.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are still tested against the opaque ones but do not hide each other.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent) {
      draw(item);
    }

    // Particles: camera-facing quads, far ones first.
    const glm::vec3 right = camera.GetTransform().Right();
    const glm::vec3 up = camera.GetTransform().Up();
    using Sprite = GlSprite;
    std::vector<Sprite>& sprites = s.sprites;
    sprites.clear();
    scene.CollectComponents(s.particleSystems);
    for (ParticleSystem* system : s.particleSystems) {
      // Layers are checked by hand here, because the systems are collected from the whole scene
      // and not for this camera.
      if (!system->IsActiveAndEnabled() ||
          (LayerBit(system->GetGameObject().GetLayer()) & camera.GetCullingMask()) == 0) {
        continue;
      }
      for (const Particle& p : system->Particles()) {
        sprites.push_back(Sprite{&p, glm::dot(p.position - eye, forward), static_cast<std::uint32_t>(sprites.size())});
      }
    }
    if (!sprites.empty()) {
      std::sort(sprites.begin(), sprites.end(),
                [](const Sprite& a, const Sprite& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
      std::vector<float>& v = s.scratch;
      v.clear();
      static constexpr std::array<glm::vec2, 6> kCorners = {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1),
                                                           glm::vec2(1, 1),   glm::vec2(1, -1),  glm::vec2(-1, -1)};
      for (const Sprite& sprite : sprites) {
        const Particle& p = *sprite.particle;
        for (const glm::vec2& c : kCorners) {
          // Corners run from -1 to 1, so half the size is used: a size of 2 gives a quad 2 wide.
          const glm::vec3 at = p.position + (right * c.x + up * c.y) * (p.size * 0.5f);
          v.insert(v.end(), {at.x, at.y, at.z, p.color.r, p.color.g, p.color.b, p.color.a, c.x, c.y});
        }
      }
      s.particleBuffer.Upload(v);
      s.particleProgram->Use();
      s.particleProgram->Set("u_ViewProjection", viewProjection);
      glDisable(GL_CULL_FACE);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites.size() * 6));
      ++s.stats.drawCalls;
      s.stats.particles += static_cast<int>(sprites.size());
    }
    if (lens.z > 0.0f && s.lensRingProgram != nullptr) {
      // Drawn last and without a depth test, so the rim blends over all that the lens shows.
      glDisable(GL_DEPTH_TEST);
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      DrawLensStrip(*s.lensRingProgram, s.emptyVao, lens, width, height, true);
      ++s.stats.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  });

  if (passes) {
    // A Blit without a destination goes to screenTarget; from here on that is the window, no
    // longer the off-screen picture.
    s.screenTarget = 0;
    std::shared_ptr<RenderTexture> source = s.screenColor;
    std::shared_ptr<RenderTexture> held;
    // Runs over a copy, so a pass that adds or removes passes does not disturb this loop.
    const auto passesCopy = s.screenPasses;
    for (std::size_t i = 0; i < passesCopy.size(); ++i) {
      std::shared_ptr<RenderTexture> destination;
      // With three passes the chain is: screen picture to A, A to B, B to the screen. The last one
      // gets a null destination.
      if (i + 1 < passesCopy.size()) {
        RenderTextureDesc desc = s.screenColor->GetDesc();
        desc.depthBits = 0;
        desc.name = "ScreenPass";
        destination = GetTemporary(desc);
      }
      passesCopy[i].second(*this, *source, destination.get());
      // The texture just read is given back only now. While it was held, GetTemporary could not
      // hand it out as the destination of the same pass.
      if (held != nullptr) {
        ReleaseTemporary(held);
      }
      held = destination;
      source = destination;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  s.meshes.Prune();
  s.textures.Prune(s.frame);
  s.lastStats = s.stats;
}

// A spare is reused only when each setting compared below and the name match. Its pixels are not
// cleared here, so a user should expect old contents.
std::shared_ptr<RenderTexture> GlRenderer::GetTemporary(const RenderTextureDesc& desc) {
  Impl& s = *m_Impl;
  if (desc.width < 1 || desc.height < 1) {
    log::Error("GlRenderer::GetTemporary: size {}x{} of '{}' is not usable", desc.width, desc.height, desc.name);
    return nullptr;
  }
  auto reuse = std::find_if(s.freeTemporaries.begin(), s.freeTemporaries.end(), [&](const auto& t) {
    const RenderTextureDesc& d = t->GetDesc();
    return d.width == desc.width && d.height == desc.height && d.depthBits == desc.depthBits && d.format == desc.format &&
           d.filter == desc.filter && d.wrap == desc.wrap && d.name == desc.name;
  });
  std::shared_ptr<RenderTexture> texture;
  if (reuse != s.freeTemporaries.end()) {
    texture = *reuse;
    s.freeTemporaries.erase(reuse);
  } else {
    texture = std::make_shared<RenderTexture>(desc);
  }
  s.textures.Target(texture, s.frame);
  s.liveTemporaries.push_back(texture);
  return texture;
}

void GlRenderer::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  Impl& s = *m_Impl;
  auto it = std::find(s.liveTemporaries.begin(), s.liveTemporaries.end(), texture);
  // Null, a foreign texture or a second release ends here with an error, and the pool stays as it
  // was.
  if (it == s.liveTemporaries.end()) {
    log::Error("GlRenderer::ReleaseTemporary: '{}' is not a live temporary texture", texture ? texture->GetName() : "null");
    return;
  }
  s.freeTemporaries.push_back(*it);
  s.liveTemporaries.erase(it);
  // A small pool: the oldest spare goes when there are many.
  constexpr std::size_t kSpareTemporaries = 8;
  if (s.freeTemporaries.size() > kSpareTemporaries) {
    // New spares are added at the back, so the front is the oldest; the ninth spare pushes it out.
    s.freeTemporaries.erase(s.freeTemporaries.begin());
  }
}

// All or nothing: a shader already registered under this name is replaced only once each new pass
// has been built.
bool GlRenderer::RegisterBlitShader(const std::string& shaderName, const std::vector<std::string>& fragmentPasses) {
  std::vector<std::unique_ptr<GlProgram>> programs;
  for (std::size_t i = 0; i < fragmentPasses.size(); ++i) {
    // The pass number goes into the program's name, so a compile error says which pass it was.
    auto program = GlProgram::Build(shaderName + " pass " + std::to_string(i), shaders::kBlitVertex,
                                    std::string(shaders::kBlitPrelude) + fragmentPasses[i]);
    if (program == nullptr) {
      return false;
    }
    programs.push_back(std::move(program));
  }
  if (programs.empty()) {
    log::Error("GlRenderer::RegisterBlitShader: '{}' has no passes", shaderName);
    return false;
  }
  m_Impl->blitShaders[shaderName] = std::move(programs);
  m_Impl->warnedBlitShaders.erase(shaderName);
  return true;
}

void GlRenderer::AddScreenPass(std::string name, ScreenPass pass) {
  // A pass under the same name is replaced, and the new one goes to the end of the chain.
  RemoveScreenPass(name);
  m_Impl->screenPasses.emplace_back(std::move(name), std::move(pass));
}

void GlRenderer::RemoveScreenPass(const std::string& name) {
  auto& passes = m_Impl->screenPasses;
  passes.erase(std::remove_if(passes.begin(), passes.end(), [&](const auto& p) { return p.first == name; }), passes.end());
}

void GlRenderer::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
  Impl& s = *m_Impl;
  // The plain copy serves when there is no material and when the wanted pass does not exist.
  GlProgram* program = s.copyProgram.get();
  if (material != nullptr) {
    auto it = s.blitShaders.find(material->GetShaderName());
    if (it == s.blitShaders.end() || pass < 0 || static_cast<std::size_t>(pass) >= it->second.size()) {
      // insert reports true only for a key not seen before, such as "Blur#2", so a missing pass is
      // logged once and not every frame.
      if (s.warnedBlitShaders.insert(material->GetShaderName() + "#" + std::to_string(pass)).second) {
        log::Error("GlRenderer::Blit: shader '{}' has no pass {}; the blit copies", material->GetShaderName(), pass);
      }
    } else {
      program = it->second[static_cast<std::size_t>(pass)].get();
    }
  }
  GLuint framebuffer = s.screenTarget;
  int width = s.screenWidth;
  int height = s.screenHeight;
  if (destination != nullptr) {
    GlRenderTarget* target = s.textures.Target(*destination, s.frame);
    if (target == nullptr) {
      return;
    }
    framebuffer = target->framebuffer;
    width = target->desc.width;
    height = target->desc.height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  // Depth, blending, culling and stencil would each hold back or mix the result; a camera sets
  // them again for itself.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  program->Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s.textures.Resolve(source, s.frame));
  program->Set("_MainTex", 0);
  if (material != nullptr) {
    for (const auto& [name, value] : material->GetFloats()) {
      // A name the shader does not use gets location -1, which GL ignores, so a material may hold
      // more than the pass needs.
      program->Set(name, value);
    }
    for (const auto& [name, value] : material->GetColors()) {
      program->Set(name, value);
    }
    for (const auto& [name, value] : material->GetInts()) {
      program->Set(name, value);
    }
    int unit = 1;
    for (const auto& [name, value] : material->GetTextures()) {
      // The source already sits on unit 0 as _MainTex. A texture the pass does not use is skipped
      // before it takes a unit.
      if (name == "_MainTex" || program->Location(name) < 0) {
        continue;
      }
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
      glBindTexture(GL_TEXTURE_2D, s.textures.Resolve(value.get(), s.frame));
      program->Set(name, unit);
      ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
  }
  glBindVertexArray(s.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++s.stats.drawCalls;
}

void GlRenderer::Finish() { glFinish(); }

RgbaImage GlRenderer::ReadScreen() {
  Impl& s = *m_Impl;
  RgbaImage image;
  image.width = s.screenWidth;
  image.height = s.screenHeight;
  // Widened before multiplying, so the byte count does not overflow int.
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The back buffer holds the frame only until the buffers are swapped, so this has to be called
  // before that.
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL hands rows bottom-up.
  image.pixels.resize(rows.size());
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    // Turns the picture over: row 0 of 600 lands in row 599.
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride), stride,
                image.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(image.height - 1 - y) * stride));
  }
  return image;
}

}  // namespace sniper::engine::gl
