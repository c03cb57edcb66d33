#pragma once

#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Projector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Material;
class RenderTexture;
}  // namespace sniper::engine

namespace sniper::level {

// A real-time shadow of one object: a private orthographic camera draws the silhouette of the
// player's or the targets' layer into a small single-channel texture, and the projector on the
// same object casts it onto the receiving layer. It follows its target after every frame's
// updates; without a target it stays where it is.
class BlobShadowProjector : public engine::Component {
 public:
  static constexpr const char* kTypeName = "BlobShadowProjector";
  static constexpr float kPlayerShadowSize = 2.0f;
  static constexpr float kTargetShadowSize = 20.0f;
  static constexpr float kFollowDistance = 10.0f;
  static constexpr float kCameraDepth = -100.0f;
  // The ground takes the shadow.
  static constexpr const char* kReceiverLayer = "Terrain";
  static constexpr const char* kPlayerLayer = "Player";
  static constexpr const char* kTargetLayer = "Target";
  static constexpr const char* kTextureName = "BlobShadowTexture";
  static constexpr const char* kTextureParameter = "_ShadowTex";
  static constexpr const char* kSilhouetteShader = "BlobShadowSilhouette";
  static constexpr const char* kReplacementTag = "RenderType";

  float m_ShadowSize = 23.0f;
  int textureSize = 512;
  engine::LayerMask m_IgnoredLayers = 0;
  engine::ObjectHandle m_ShadowTarget;
  bool m_ForPlayer = false;
  // [0] the player's shadow material, [1] the targets'.
  std::vector<std::shared_ptr<engine::Material>> m_ShadowMaterials;

  // Shadow camera and projector on or off (each when present).
  // Kept until the shadow starts when it is not started yet (a shadow loaded while the scope is
  // open starts hidden).
  void SetVisible(bool visible);
  void Follow();

  engine::Camera* GetShadowCamera() const { return m_ShadowCamera.Get(); }
  engine::Projector* GetCastProjector() const { return m_CastProjector.Get(); }
  const std::shared_ptr<engine::RenderTexture>& GetShadowTexture() const { return m_ShadowTexture; }

  void OnStart() override;
  void OnLateFrameStep(const engine::FrameContext& frame) override;
  void OnDestroy() override;

 private:
  engine::ComponentHandle<engine::Projector> m_CastProjector;
  engine::ComponentHandle<engine::Camera> m_ShadowCamera;
  std::shared_ptr<engine::RenderTexture> m_ShadowTexture;
  bool m_TextureFromRenderer = false;
  bool m_Visible = true;
};

}  // namespace sniper::level
