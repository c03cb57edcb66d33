#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace RenderWalk {

void ForEachCamera(Scene& scene, const std::function<void(Camera&)>& draw) {
  for (Camera* camera : Camera::GetAllCameras(scene)) {
    const ComponentHandle<Camera> handle(camera);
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

std::vector<MeshRenderer*> CollectVisible(const Scene& scene, const Camera& camera) {
  std::vector<MeshRenderer*> visible;
  for (MeshRenderer* renderer : scene.FindComponents<MeshRenderer>(false)) {
    if (renderer->IsActiveAndEnabled() && renderer->GetMesh() != nullptr &&
        (LayerBit(renderer->GetLayer()) & camera.GetCullingMask()) != 0) {
      visible.push_back(renderer);
    }
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](MeshRenderer* a, MeshRenderer* b) { return a->GetSortingOrder() < b->GetSortingOrder(); });
  return visible;
}

}  // namespace RenderWalk

void NullRenderer::Render(Scene& scene) {
  ++m_Frames;
  m_LastFrame.clear();
  RenderWalk::ForEachCamera(scene, [&](Camera& camera) {
    m_LastFrame.push_back(CameraDraw{camera.GetGameObject().GetName(), RenderWalk::CollectVisible(scene, camera).size(),
                                     camera.GetTargetTexture() != nullptr});
  });
}

std::shared_ptr<RenderTexture> NullRenderer::GetTemporary(const RenderTextureDesc& desc) {
  if (desc.width < 1 || desc.height < 1) {
    log::Error("NullRenderer::GetTemporary: size {}x{} of '{}' is not usable", desc.width, desc.height, desc.name);
    return nullptr;
  }
  auto texture = std::make_shared<RenderTexture>(desc);
  m_Temporaries.push_back(texture);
  return texture;
}

void NullRenderer::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  auto it = std::find(m_Temporaries.begin(), m_Temporaries.end(), texture);
  if (it == m_Temporaries.end()) {
    log::Error("NullRenderer::ReleaseTemporary: '{}' is not a live temporary texture", texture ? texture->GetName() : "null");
    return;
  }
  m_Temporaries.erase(it);
}

void NullRenderer::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
  m_Blits.push_back(BlitRecord{source != nullptr ? source->GetName() : "", destination != nullptr ? destination->GetName() : "",
                               material != nullptr ? material->GetName() : "", pass});
}

}  // namespace sniper::engine
