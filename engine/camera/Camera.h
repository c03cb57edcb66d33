#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace sniper::engine {

class RenderTexture;
class Scene;

enum class CameraClearMode : std::uint8_t { Skybox = 0, SolidColor = 1, DepthOnly = 2, Nothing = 3 };
const char* ToString(CameraClearMode mode);

// A view into the scene: the camera looks along its object's +Z with +Y up.
//   Field of view is vertical, in degrees. The aspect is the pixel width over height of its
//   target (the target texture when set, else the Screen) unless SetAspect fixed one.
//   Screen points are pixels from the bottom-left of the target, with z the distance along the
//   camera's forward; viewport points are the same in 0..1.
// Cameras draw in increasing depth; the culling mask picks the layers they draw.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float GetFieldOfView() const { return m_FieldOfView; }
  void SetFieldOfView(float degrees);
  float GetNearClipPlane() const { return m_Near; }
  void SetNearClipPlane(float distance) { m_Near = distance; }
  float GetFarClipPlane() const { return m_Far; }
  void SetFarClipPlane(float distance) { m_Far = distance; }
  float GetDepth() const { return m_Depth; }
  void SetDepth(float depth) { m_Depth = depth; }

  float GetAspect() const;
  void SetAspect(float aspect) { m_Aspect = aspect; }
  // On a target narrower than this aspect the vertical field widens so the view keeps the width
  // it has at this aspect (a shown gun stays whole on a 4:3 window or a tall phone); 0 keeps the
  // vertical field whatever the shape.
  float GetKeepWidthOfAspect() const { return m_KeepWidthOfAspect; }
  void SetKeepWidthOfAspect(float aspect) { m_KeepWidthOfAspect = std::max(aspect, 0.0f); }
  // Back to following the target's shape.
  void ResetAspect() { m_Aspect = 0.0f; }

  bool IsOrthographic() const { return m_Orthographic; }
  void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
  // Half the view's height in world units.
  float GetOrthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float halfHeight) { m_OrthographicSize = halfHeight; }

  LayerMask GetCullingMask() const { return m_CullingMask; }
  void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
  CameraClearMode GetClearMode() const { return m_ClearMode; }
  void SetClearMode(CameraClearMode mode) { m_ClearMode = mode; }
  const glm::vec4& GetBackgroundColor() const { return m_BackgroundColor; }
  void SetBackgroundColor(const glm::vec4& color) { m_BackgroundColor = color; }
  // A round lens over what the camera draws (a rifle scope): black outside a circle at the
  // middle of the view, darkening softly towards its edge. The radius is a share of half the
  // view's shorter side; 0 draws no lens.
  float GetLensRadius() const { return m_LensRadius; }
  void SetLensRadius(float share) { m_LensRadius = share > 0.0f ? share : 0.0f; }
  bool GetAllowMsaa() const { return m_AllowMsaa; }
  void SetAllowMsaa(bool allow) { m_AllowMsaa = allow; }
  bool GetAllowHdr() const { return m_AllowHdr; }
  void SetAllowHdr(bool allow) { m_AllowHdr = allow; }

  // Draw into a texture instead of the screen (null: the screen).
  const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return m_TargetTexture; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_TargetTexture = std::move(texture); }
  int GetPixelWidth() const;
  int GetPixelHeight() const;

  // Cameras that draw the objects with a given tag value through a replacement shader.
  void SetReplacementShader(std::string shaderName, std::string tag);
  void ResetReplacementShader();
  const std::string& GetReplacementShader() const { return m_ReplacementShader; }
  const std::string& GetReplacementTag() const { return m_ReplacementTag; }

  // The ray from the near plane through the point (z ignored).
  Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
  Ray ViewportPointToRay(const glm::vec3& viewportPoint) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& worldPoint) const;
  // z is the distance along the camera's forward.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;

  // Camera space to clip space (OpenGL clip conventions, camera looking along +Z).
  glm::mat4 GetProjectionMatrix() const;
  // World to camera space (+Z forward).
  glm::mat4 GetWorldToCameraMatrix() const;

  // The first live camera on an active object tagged "MainCamera", or null.
  static Camera* GetMain(const Scene& scene);
  // Live cameras, lowest depth first (equal depths keep scene order).
  static std::vector<Camera*> GetAllCameras(const Scene& scene);
  // The same into out (cleared first), without allocating once it has grown.
  static void GetAllCameras(const Scene& scene, std::vector<Camera*>& out);

 private:
  // tan of half the vertical field drawn, after widening for a narrow target.
  float TanHalfFieldOfView() const;
  float m_FieldOfView = 60.0f;
  float m_KeepWidthOfAspect = 0.0f;
  float m_Near = 0.3f;
  float m_Far = 1000.0f;
  float m_Depth = 0.0f;
  float m_Aspect = 0.0f;
  bool m_Orthographic = false;
  float m_OrthographicSize = 5.0f;
  LayerMask m_CullingMask = kAllLayers;
  CameraClearMode m_ClearMode = CameraClearMode::Skybox;
  glm::vec4 m_BackgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  float m_LensRadius = 0.0f;
  bool m_AllowMsaa = false;
  bool m_AllowHdr = false;
  std::shared_ptr<RenderTexture> m_TargetTexture;
  std::string m_ReplacementShader;
  std::string m_ReplacementTag;
};

}  // namespace sniper::engine
