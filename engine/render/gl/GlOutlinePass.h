#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace sniper::engine {
class Material;
class MeshRenderer;
}  // namespace sniper::engine

namespace sniper::engine::gl {

class GlProgram;
struct GlMesh;

// Mesh outlines: a renderer that carries materials of the shaders "Outline/Mask" and
// "Outline/Fill" after its own gets them drawn here, after the camera's opaque objects. The mask
// marks the object's own pixels in the stencil (under its depth test), optionally tinting them by
// its colour-enable value; the fill draws the mesh pushed out along its averaged normals (UV
// channel 3) by its width in pixels, in its colour, outside the pixels any mask marked (every
// mask is drawn before the first fill, so touching parts share one outline) and under its own
// depth test. Private to the GL renderer.
class GlOutlinePass {
 public:
  static constexpr const char* kMaskShader = "Outline/Mask";
  static constexpr const char* kFillShader = "Outline/Fill";

  struct Item {
    const MeshRenderer* renderer = nullptr;
    const GlMesh* mesh = nullptr;
    const Material* mask = nullptr;
    const Material* fill = nullptr;
  };

  GlOutlinePass();
  ~GlOutlinePass();
  GlOutlinePass(const GlOutlinePass&) = delete;
  GlOutlinePass& operator=(const GlOutlinePass&) = delete;

  static bool IsOutlineShader(const Material& material);
  // The renderer's outline materials, or none (an item without a fill draws nothing).
  static Item Find(const MeshRenderer& renderer, const GlMesh* mesh);

  // Needs the stencil at zero: stencilClear clears it first (a camera that cleared its stencil
  // with its depth saves that pass). Leaves the depth test as it found it (less-or-equal), depth
  // writes on, no stencil test, no blending and back faces culled.
  void Draw(const std::vector<Item>& items, const glm::mat4& viewProjection, glm::vec2 viewportPixels,
            bool stencilClear, int& drawCalls);

 private:
  std::unique_ptr<GlProgram> m_Program;
  bool m_BuildFailed = false;
};

}  // namespace sniper::engine::gl
