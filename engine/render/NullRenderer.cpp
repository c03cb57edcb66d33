/*
 * Holds the parts of the render walk that are not templates, and a renderer that records instead
 * of drawing. Render goes through the cameras with ForEachCamera, optionally counts what each
 * would draw with CollectVisible, and leaves one record per drawn camera in m_LastFrame.
 * Temporaries and blits are kept in lists of their own.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWalk.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace RenderWalk {

// Uses a buffer of its own on each call; code that runs every frame should keep one and call the
// overload that takes it.
void ForEachCamera(Scene& scene, const std::function<void(Camera&)>& draw) {
  std::vector<Camera*> cameras;
  ForEachCamera(scene, cameras, draw);
}

std::vector<MeshRenderer*> CollectVisible(const Scene& scene, const Camera& camera) {
  std::vector<MeshRenderer*> visible;
  CollectVisible(scene, camera, visible);
  return visible;
}

void CollectVisible(const Scene& scene, const Camera& camera, std::vector<MeshRenderer*>& out) {
  // Drops the previous camera's result but keeps the capacity for reuse.
  out.clear();
  const LayerMask mask = camera.GetCullingMask();
  scene.ForEachComponent<MeshRenderer>([&](MeshRenderer& renderer) {
    // A layer passes if its bit is in the mask: with mask 0b0101, layers 0 and 2 pass and layer 1
    // does not.
    if (renderer.IsActiveAndEnabled() && renderer.GetMesh() != nullptr && (LayerBit(renderer.GetLayer()) & mask) != 0) {
      out.push_back(&renderer);
    }
  });
  const auto byOrder = [](const MeshRenderer* a, const MeshRenderer* b) { return a->GetSortingOrder() < b->GetSortingOrder(); };
  // Most scenes use one sorting order; a stable sort would allocate its buffer for nothing.
  if (!std::is_sorted(out.begin(), out.end(), byOrder)) {
    std::stable_sort(out.begin(), out.end(), byOrder);
  }
}

}  // namespace RenderWalk

void NullRenderer::Render(Scene& scene) {
  ++m_Frames;
  // The records are overwritten in place, so their names keep their buffers from frame to frame.
  std::size_t drawn = 0;
  RenderWalk::ForEachCamera(scene, m_Cameras, [&](Camera& camera) {
    if (drawn == m_LastFrame.size()) {
      m_LastFrame.emplace_back();
    }
    CameraDraw& draw = m_LastFrame[drawn++];
    draw.cameraObject = camera.GetGameObject().GetName();
    // A reused record still holds an older count, so it is reset even when counting is off.
    draw.visibleRenderers = 0;
    if (m_CountVisible) {
      RenderWalk::CollectVisible(scene, camera, m_Visible);
      draw.visibleRenderers = m_Visible.size();
    }
    draw.toTexture = camera.GetTargetTexture() != nullptr;
  });
  // Cuts records left from a frame with more cameras: after three, then two, the third goes. Until
  // here a camera hook that reads GetLastFrame can still see old records.
  m_LastFrame.resize(drawn);
}

std::shared_ptr<RenderTexture> NullRenderer::GetTemporary(const RenderTextureDesc& desc) {
  if (desc.width < 1 || desc.height < 1) {
    log::Error("NullRenderer::GetTemporary: size {}x{} of '{}' is not usable", desc.width, desc.height, desc.name);
    return nullptr;
  }
  auto texture = std::make_shared<RenderTexture>(desc);
  // The list holds a reference, so the texture lives at least until it is released, even if the
  // caller drops its pointer.
  m_Temporaries.push_back(texture);
  return texture;
}

void NullRenderer::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  // Matches by pointer, not by name. Null is never in the list, so releasing it, or releasing a
  // texture twice, logs an error and changes nothing.
  auto it = std::find(m_Temporaries.begin(), m_Temporaries.end(), texture);
  if (it == m_Temporaries.end()) {
    log::Error("NullRenderer::ReleaseTemporary: '{}' is not a live temporary texture", texture ? texture->GetName() : "null");
    return;
  }
  m_Temporaries.erase(it);
}

void NullRenderer::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
  // Stores names rather than pointers, so a record stays readable after its textures are gone.
  m_Blits.push_back(BlitRecord{source != nullptr ? source->GetName() : "", destination != nullptr ? destination->GetName() : "",
                               material != nullptr ? material->GetName() : "", pass});
}

}  // namespace sniper::engine
