/*
 * Redirects a camera into a temporary screen-sized texture and lets a derived class draw that
 * texture to the screen. The pre-render hook borrows the texture and sets it as the camera's
 * target; the post-render hook detaches it, calls Draw and releases it. m_FrameTexture is non-null
 * only between those steps, and OnDisable cleans up if the effect is switched off there.
 */
#include "level/camera/ScreenImageEffect.h"

#include "core/GameManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace sniper::level {
namespace {

// A static inside a function exists from its first use, and returning a reference lets the setter
// assign through it.
engine::Renderer*& RendererOverride() {
  static engine::Renderer* renderer = nullptr;
  return renderer;
}

}  // namespace

engine::Camera* ScreenImageEffect::GetTargetCamera() const {
  return m_TargetCamera.Get();
}

void ScreenImageEffect::SetRendererOverride(engine::Renderer* renderer) {
  RendererOverride() = renderer;
}

// The override wins over the game's renderer for as long as it is set.
engine::Renderer* ScreenImageEffect::ActiveRenderer() {
  if (engine::Renderer* renderer = RendererOverride()) {
    return renderer;
  }
  return core::GameManager::Renderer();
}

void ScreenImageEffect::OnEnable() {
  // A camera found earlier is kept while it lives; otherwise the one on this object is taken.
  if (m_TargetCamera.Get() == nullptr) {
    m_TargetCamera = engine::ComponentHandle<engine::Camera>(GetComponent<engine::Camera>());
  }
}

void ScreenImageEffect::OnDisable() {
  // Switched off between the two hooks: the camera must not keep drawing into a released texture.
  if (m_FrameTexture != nullptr) {
    // The target is cleared only if it is still this effect's texture, so one set by other code
    // survives.
    if (engine::Camera* camera = m_TargetCamera.Get();
        camera != nullptr && camera->GetTargetTexture() == m_FrameTexture) {
      camera->SetTargetTexture(nullptr);
    }
    ReleaseFrame();
  }
}

void ScreenImageEffect::OnCameraPreRender(engine::Camera& /*camera*/) {
  engine::Renderer* renderer = ActiveRenderer();
  if (renderer == nullptr) {
    return;
  }
  // A frame whose camera did not draw never reached the post-render hook.
  ReleaseFrame();
  engine::RenderTextureDesc desc;
  desc.width = engine::Screen::Width();
  desc.height = engine::Screen::Height();
  // The scene itself is rendered into this texture, so it needs a depth buffer.
  desc.depthBits = 24;
  desc.name = GetGameObject().GetName() + " frame";
  m_FrameTexture = renderer->GetTemporary(desc);
  if (engine::Camera* camera = m_TargetCamera.Get(); camera != nullptr && m_FrameTexture != nullptr) {
    camera->SetTargetTexture(m_FrameTexture);
  }
}

void ScreenImageEffect::OnCameraPostRender(engine::Camera& /*camera*/) {
  engine::Renderer* renderer = ActiveRenderer();
  // The camera is detached before the early return, so it does not stay bound to the texture even
  // when there is nothing to draw.
  if (engine::Camera* camera = m_TargetCamera.Get()) {
    camera->SetTargetTexture(nullptr);
  }
  if (renderer == nullptr || m_FrameTexture == nullptr) {
    return;
  }
  Draw(*renderer, m_FrameTexture);
  ReleaseFrame();
}

void ScreenImageEffect::ReleaseFrame() {
  if (m_FrameTexture == nullptr) {
    return;
  }
  // With no renderer left, only this reference is dropped.
  if (engine::Renderer* renderer = ActiveRenderer()) {
    renderer->ReleaseTemporary(m_FrameTexture);
  }
  m_FrameTexture.reset();
}

}  // namespace sniper::level
