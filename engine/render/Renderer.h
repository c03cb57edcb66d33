#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace sniper::engine {

class Camera;
class Material;
class MeshRenderer;
class Scene;

// The port to the drawing backend. The null renderer (headless) and the OpenGL one implement it;
// everything else about materials, meshes and renderers is backend-free data.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual const char* GetName() const = 0;
  // Draws every live camera of the scene (RenderWalk::ForEachCamera gives order and hooks).
  virtual void Render(Scene& scene) = 0;
  virtual std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDesc& desc) = 0;
  virtual void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) = 0;
  // Draws source into destination (null: the screen) through one pass of material (null: a copy).
  virtual void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) = 0;
};

// What every backend does the same way: which cameras draw, in what order, and what they see.
namespace RenderWalk {
// Live cameras lowest depth first; for each: OnCameraPreRender on the live components of the
// camera's object, draw(camera), then OnCameraPostRender.
void ForEachCamera(Scene& scene, const std::function<void(Camera&)>& draw);
// Live renderers with a mesh on a layer in the camera's culling mask, by sorting order (stable).
std::vector<MeshRenderer*> CollectVisible(const Scene& scene, const Camera& camera);
}  // namespace RenderWalk

}  // namespace sniper::engine
