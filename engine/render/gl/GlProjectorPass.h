#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace sniper::engine {
class Projector;
}

namespace sniper::engine::gl {

class GlProgram;
class GlTextureCache;
struct GlDrawItem;

// Projectors: each enabled projector whose material carries a texture under "_ShadowTex" darkens
// the opaque surfaces of the layers it does not ignore inside its box (orthographic) by that
// texture's red channel times the material's "_ShadowStrength" (default 0.6), fading out at the
// box's sides and on faces turned away from it. Drawn over the camera's opaque objects, before
// the outlines. Private to the GL renderer.
class GlProjectorPass {
 public:
  static constexpr const char* kTextureParameter = "_ShadowTex";
  static constexpr const char* kStrengthParameter = "_ShadowStrength";

  GlProjectorPass();
  ~GlProjectorPass();
  GlProjectorPass(const GlProjectorPass&) = delete;
  GlProjectorPass& operator=(const GlProjectorPass&) = delete;

  // Leaves depth test less-or-equal, depth writes on, no blending.
  void Draw(const std::vector<Projector*>& projectors, const std::vector<GlDrawItem>& opaque,
            const glm::mat4& viewProjection, GlTextureCache& textures, std::int64_t frame, int& drawCalls);

 private:
  std::unique_ptr<GlProgram> m_Program;
  bool m_BuildFailed = false;
};

}  // namespace sniper::engine::gl
