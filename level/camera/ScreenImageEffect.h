#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;
}  // namespace sniper::engine

namespace sniper::level {

// A full-screen image effect on a camera's object: before the camera draws it points the camera
// at a temporary screen-sized texture (24-bit depth), and after the camera has drawn it hands that
// texture to Draw, which puts it on the screen, and releases it in the same frame. Switched by
// enabling and disabling the component. Without a renderer (none registered) it does nothing.
// Main thread only.
class ScreenImageEffect : public engine::Component {
 public:
  ScreenImageEffect() = default;
  ScreenImageEffect(const ScreenImageEffect& other) : engine::Component(other) {}

  engine::Camera* GetTargetCamera() const;
  // The texture of the frame being drawn; none outside a camera's drawing.
  const std::shared_ptr<engine::RenderTexture>& GetFrameTexture() const { return m_FrameTexture; }

  // The renderer the effects draw through; none: the game manager's.
  static void SetRendererOverride(engine::Renderer* renderer);

  void OnEnable() override;
  void OnDisable() override;
  void OnCameraPreRender(engine::Camera& camera) override;
  void OnCameraPostRender(engine::Camera& camera) override;

 protected:
  // Puts frame on the screen (destination none).
  virtual void Draw(engine::Renderer& renderer, const std::shared_ptr<engine::RenderTexture>& frame) = 0;
  static engine::Renderer* ActiveRenderer();

 private:
  void ReleaseFrame();

  engine::ComponentHandle<engine::Camera> m_TargetCamera;
  std::shared_ptr<engine::RenderTexture> m_FrameTexture;
};

}  // namespace sniper::level
