/*
 * OnStart builds a chain: a camera renders one layer into a texture, and the projector's material
 * reads that texture. Camera and projector share one object, one size and the same clip planes, so
 * what is drawn lines up with what is cast. Follow moves that object late in the frame, and
 * OnDestroy hands a borrowed texture back to the renderer.
 */
#include "level/props/BlobShadowProjector.h"

#include "core/GameManager.h"
#include "core/utility/GameLog.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace sniper::level {

void BlobShadowProjector::OnStart() {
  // Replaces whatever size was set beforehand: 2 for the player, 20 otherwise.
  m_ShadowSize = m_ForPlayer ? kPlayerShadowSize : kTargetShadowSize;
  // The projector takes the layers to skip, so this is every layer but the receiver.
  m_IgnoredLayers = engine::Layers::EveryLayerExcept({kReceiverLayer});

  engine::RenderTextureDesc desc;
  desc.width = textureSize;
  desc.height = textureSize;
  desc.depthBits = 0;
  desc.format = engine::TextureFormat::R8;
  desc.filter = engine::TextureFilter::Bilinear;
  desc.wrap = engine::TextureWrap::Clamp;
  desc.name = kTextureName;
  // A texture borrowed from the renderer is preferred; with no renderer, or none given, the shadow
  // creates its own. The flag records which, because only a borrowed one goes back in OnDestroy.
  if (engine::Renderer* renderer = core::GameManager::Renderer()) {
    m_ShadowTexture = renderer->GetTemporary(desc);
    m_TextureFromRenderer = m_ShadowTexture != nullptr;
  }
  if (m_ShadowTexture == nullptr) {
    m_ShadowTexture = std::make_shared<engine::RenderTexture>(desc);
  }

  engine::Projector* projector = GetGameObject().GetComponent<engine::Projector>();
  if (projector == nullptr) {
    core::GameLog::Error("Blob shadow '{}': no projector on its object; the shadow is not cast",
                         GetGameObject().GetName());
  } else {
    m_CastProjector = projector;
    projector->SetOrthographic(true);
    projector->SetOrthographicSize(m_ShadowSize);
    projector->SetIgnoreLayers(m_IgnoredLayers);
    const std::size_t index = m_ForPlayer ? 0 : 1;
    if (index < m_ShadowMaterials.size() && m_ShadowMaterials[index] != nullptr) {
      // A copy per shadow: several shadows share the authored material but not their textures.
      auto material = std::make_shared<engine::Material>(*m_ShadowMaterials[index]);
      material->SetTexture(kTextureParameter, m_ShadowTexture);
      projector->SetMaterial(std::move(material));
    } else {
      core::GameLog::Error("Blob shadow '{}': no shadow material [{}]", GetGameObject().GetName(), index);
    }
  }

  engine::Camera& camera = GetGameObject().AddComponent<engine::Camera>();
  m_ShadowCamera = &camera;
  camera.SetClearMode(engine::CameraClearMode::SolidColor);
  camera.SetBackgroundColor(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(m_ShadowSize);
  camera.SetDepth(kCameraDepth);
  // Without a projector the camera is still set up, with its clip planes left as they were.
  if (projector != nullptr) {
    camera.SetNearClipPlane(projector->GetNearClipPlane());
    camera.SetFarClipPlane(projector->GetFarClipPlane());
  }
  camera.SetTargetTexture(m_ShadowTexture);
  camera.SetAllowMsaa(false);
  camera.SetAllowHdr(false);
  camera.SetCullingMask(engine::Layers::GetMask({m_ForPlayer ? kPlayerLayer : kTargetLayer}));
  camera.SetReplacementShader(kSilhouetteShader, kReplacementTag);
  // Comes last because SetVisible reaches only what the two handles hold; this applies a value
  // stored before the start.
  SetVisible(m_Visible);
}

void BlobShadowProjector::SetVisible(bool visible) {
  m_Visible = visible;
  if (engine::Camera* camera = m_ShadowCamera.Get()) {
    camera->SetEnabled(visible);
  }
  if (engine::Projector* projector = m_CastProjector.Get()) {
    projector->SetEnabled(visible);
  }
}

void BlobShadowProjector::Follow() {
  engine::GameObject* target = m_ShadowTarget.Get();
  if (target == nullptr) {
    return;
  }
  engine::Transform& transform = GetTransform();
  // Backs off along the object's own forward so the target lies straight ahead: with the target at
  // (0, 0, 0) and forward (0, -1, 0), the object sits at (0, 10, 0).
  transform.SetPosition(target->GetTransform().GetPosition() - kFollowDistance * transform.Forward());
}

void BlobShadowProjector::OnLateFrameStep(const engine::FrameContext& /*frame*/) { Follow(); }

void BlobShadowProjector::OnDestroy() {
  if (m_TextureFromRenderer && m_ShadowTexture != nullptr) {
    // With the renderer already gone, only the reference is dropped.
    if (engine::Renderer* renderer = core::GameManager::Renderer()) {
      renderer->ReleaseTemporary(m_ShadowTexture);
    }
  }
  m_ShadowTexture.reset();
}

}  // namespace sniper::level
