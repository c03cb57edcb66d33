#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// The render walk of Renderer.h for backends that draw every frame: the caller keeps the
// buffers, so a frame allocates nothing once they have grown, and draw is called directly.
namespace sniper::engine::RenderWalk {

template <typename Draw>
void ForEachCamera(Scene& scene, std::vector<Camera*>& cameras, const Draw& draw) {
  Camera::GetAllCameras(scene, cameras);
  for (Camera* camera : cameras) {
    const ComponentHandle<Camera> handle(camera);
    if (!handle.IsAlive()) {
      continue;
    }
    GameObject& object = camera->GetGameObject();
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
      if (object.GetComponentAt(i).IsActiveAndEnabled()) {
        object.GetComponentAt(i).OnCameraPreRender(*camera);
      }
    }
    if (!handle.IsAlive() || !camera->IsActiveAndEnabled()) {
      continue;
    }
    draw(*camera);
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
      if (handle.IsAlive() && object.GetComponentAt(i).IsActiveAndEnabled()) {
        object.GetComponentAt(i).OnCameraPostRender(*camera);
      }
    }
  }
}

// Live renderers with a mesh on a layer in the camera's culling mask, by sorting order (stable).
void CollectVisible(const Scene& scene, const Camera& camera, std::vector<MeshRenderer*>& out);

}  // namespace sniper::engine::RenderWalk
