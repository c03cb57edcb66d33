#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/gl/GlProgram.h"

namespace sniper::engine::gl {

// The mesh shader, one program per set of features a draw needs (a texture, a surface texture,
// lighting, the fog mode), each built on first use. A software rasteriser shades every branch a
// shader has, so a plain unlit box must not pay for the ground's textures and fog. Private to the
// GL renderer.
class GlMeshPrograms {
 public:
  // What every draw of one camera shares.
  struct CameraUniforms {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 ambient{0.0f};
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 sunColor{0.0f};
    glm::vec3 fogColor{0.0f};
    glm::vec3 fogParams{0.0f};  // start, end, density
    float detailTexels = 1.0f;
    int fogMode = 0;            // 0 none, 1 linear, 2 exponential, 3 exponential squared
  };

  // A new camera: each program gets these uniforms when it is next used.
  void BeginCamera(const CameraUniforms& uniforms);
  // The program for these features, in use with the camera's uniforms; null when it does not
  // build (its error was logged once).
  GlProgram* Use(bool textured, bool detail, bool lit);
  // Another program was put in use: the next Use binds its own again.
  void Forget() { m_Current = nullptr; }

 private:
  static constexpr std::size_t kVariants = 32;  // 2 x 2 x 2 x four fog modes
  struct Variant {
    std::unique_ptr<GlProgram> program;
    bool failed = false;
    std::int64_t camera = -1;
  };
  std::array<Variant, kVariants> m_Variants{};
  CameraUniforms m_Camera;
  std::int64_t m_CameraSerial = 0;
  GlProgram* m_Current = nullptr;
};

}  // namespace sniper::engine::gl
