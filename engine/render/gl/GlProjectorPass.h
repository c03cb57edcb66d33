#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace sniper::engine {
class Projector;
class RenderTexture;
}

namespace sniper::engine::gl {

class GlProgram;
class GlTextureCache;
struct GlDrawItem;

// Where a silhouette camera (a replacement shader over a black clear) drew into its texture this
// frame, as a texture-coordinate rectangle (u0, v0, u1, v1; empty when nothing was drawn): the
// texels outside it are black, so a projector of that texture darkens nothing there.
struct GlSilhouetteArea {
  const RenderTexture* texture = nullptr;
  std::int64_t frame = -1;
  glm::vec4 uv{0.0f};
};

// Projectors: each enabled projector whose material carries a texture under "_ShadowTex" darkens
// the opaque surfaces of the layers it does not ignore inside its box (orthographic) by that
// texture's red channel times the material's "_ShadowStrength" (default 0.6), fading out at the
// box's sides and on faces turned away from it. Drawn over the camera's opaque objects, before
// the outlines, each one only within the pixels where the part of the box its texture darkens
// meets the object's bounds (a scissor: a shadow box over a whole field of ground would otherwise
// shade the whole field again). Private to the GL renderer.
class GlProjectorPass {
 public:
  static constexpr const char* kTextureParameter = "_ShadowTex";
  static constexpr const char* kStrengthParameter = "_ShadowStrength";

  GlProjectorPass();
  ~GlProjectorPass();
  GlProjectorPass(const GlProjectorPass&) = delete;
  GlProjectorPass& operator=(const GlProjectorPass&) = delete;

  // `area` is the camera's drawn pixels (x, y, width, height; the scissor test is on for it) in a
  // target of `viewport` pixels. Leaves depth test less-or-equal, depth writes on, no blending,
  // the scissor test on at `area`.
  void Draw(const std::vector<Projector*>& projectors, const std::vector<GlDrawItem>& opaque,
            const std::vector<GlSilhouetteArea>& silhouettes, const glm::mat4& viewProjection, glm::ivec2 viewport,
            glm::ivec4 area, GlTextureCache& textures, std::int64_t frame, int& drawCalls);

  // The pixel rectangle (x, y, width, height) that the part of a projector's box between
  // `boxMin` and `boxMax` (its own space) shared with a world box covers in a view, clipped to
  // `area`; empty (zero width) when they do not meet or it is off the area.
  static glm::ivec4 CoveredPixels(const glm::mat4& worldToProjector, const glm::vec3& boxMin, const glm::vec3& boxMax,
                                  const Bounds& bounds, const glm::mat4& viewProjection, glm::ivec2 viewport,
                                  glm::ivec4 area);

 private:
  std::unique_ptr<GlProgram> m_Program;
  bool m_BuildFailed = false;
};

}  // namespace sniper::engine::gl
