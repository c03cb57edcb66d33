/*
 * Converts between world, viewport and screen points, casts rays through the view, builds the
 * camera matrices and lists a scene's live cameras. The screen versions divide or multiply by the
 * pixel size and leave the rest to the viewport versions. GetAspect and TanHalfFieldOfView feed
 * both the point conversions and the projection matrix, so a change to the view's shape must go
 * through them for picking to match the picture. The Screen size is static state shared by every
 * camera without a target texture.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {
int s_ScreenWidth = Screen::kDefaultWidth;
int s_ScreenHeight = Screen::kDefaultHeight;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

void Screen::SetSize(int widthPixels, int heightPixels) {
  // A refused size leaves the previous one in force, so Width and Height stay at least 1.
  if (widthPixels < 1 || heightPixels < 1) {
    log::Error("Screen::SetSize: {}x{} is not a usable size", widthPixels, heightPixels);
    return;
  }
  s_ScreenWidth = widthPixels;
  s_ScreenHeight = heightPixels;
}

int Screen::Width() { return s_ScreenWidth; }
int Screen::Height() { return s_ScreenHeight; }

const char* ToString(CameraClearMode mode) {
  switch (mode) {
    case CameraClearMode::Skybox: return "Skybox";
    case CameraClearMode::SolidColor: return "SolidColor";
    case CameraClearMode::DepthOnly: return "DepthOnly";
    case CameraClearMode::Nothing: return "Nothing";
  }
  return "Unknown";
}

// The limits keep the half angle above 0 and below 90 degrees, so its tangent stays positive and
// finite for the divisions by it.
void Camera::SetFieldOfView(float degrees) { m_FieldOfView = std::clamp(degrees, 0.01f, 179.0f); }

float Camera::TanHalfFieldOfView() const {
  const float tanHalf = std::tan(m_FieldOfView * 0.5f * kDegToRad);
  const float aspect = GetAspect();
  if (m_KeepWidthOfAspect <= 0.0f || aspect <= 0.0f || aspect >= m_KeepWidthOfAspect) {
    return tanHalf;
  }
  // Scales the height so that height times aspect stays what it was at the kept aspect. With 60
  // degrees, a kept 1.778 and a 1.333 target: 0.577 * 1.778 / 1.333 = 0.770, a vertical field of
  // about 75 degrees, and 0.770 * 1.333 equals 0.577 * 1.778.
  return tanHalf * m_KeepWidthOfAspect / aspect;
}

int Camera::GetPixelWidth() const { return m_TargetTexture ? m_TargetTexture->GetWidth() : Screen::Width(); }
int Camera::GetPixelHeight() const { return m_TargetTexture ? m_TargetTexture->GetHeight() : Screen::Height(); }

float Camera::GetAspect() const {
  if (m_Aspect > 0.0f) {
    return m_Aspect;
  }
  const int height = std::max(GetPixelHeight(), 1);
  return static_cast<float>(GetPixelWidth()) / static_cast<float>(height);
}

void Camera::SetReplacementShader(std::string shaderName, std::string tag) {
  m_ReplacementShader = std::move(shaderName);
  m_ReplacementTag = std::move(tag);
}

void Camera::ResetReplacementShader() {
  m_ReplacementShader.clear();
  m_ReplacementTag.clear();
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewportPoint) const {
  const Transform& t = GetTransform();
  const float ndcX = viewportPoint.x * 2.0f - 1.0f;
  const float ndcY = viewportPoint.y * 2.0f - 1.0f;
  const float aspect = GetAspect();
  if (m_Orthographic) {
    // Orthographic rays are parallel: the point moves the origin and not the direction. With size
    // 5 and aspect 2, viewport (1, 0.5) starts 10 units to the right of the camera's axis.
    const glm::vec3 local(ndcX * m_OrthographicSize * aspect, ndcY * m_OrthographicSize, m_Near);
    return Ray(t.GetPosition() + t.GetRotation() * local, t.Forward());
  }
  const float tanHalf = TanHalfFieldOfView();
  // With z at 1, scaling by m_Near puts the origin exactly on the near plane. The vector is not of
  // unit length here.
  const glm::vec3 direction(ndcX * tanHalf * aspect, ndcY * tanHalf, 1.0f);
  const glm::vec3 origin = t.GetPosition() + t.GetRotation() * (direction * m_Near);
  return Ray(origin, t.GetRotation() * direction);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
  return ViewportPointToRay(glm::vec3(screenPoint.x / static_cast<float>(std::max(GetPixelWidth(), 1)),
                                      screenPoint.y / static_cast<float>(std::max(GetPixelHeight(), 1)), 0.0f));
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& worldPoint) const {
  const Transform& t = GetTransform();
  // Undoes position and rotation only; the object's scale plays no part, as in
  // GetWorldToCameraMatrix.
  const glm::vec3 local = glm::inverse(t.GetRotation()) * (worldPoint - t.GetPosition());
  const float aspect = GetAspect();
  if (m_Orthographic) {
    return {(local.x / (m_OrthographicSize * aspect) + 1.0f) * 0.5f, (local.y / m_OrthographicSize + 1.0f) * 0.5f,
            local.z};
  }
  const float tanHalf = TanHalfFieldOfView();
  // A point level with the camera has no projection, and dividing by its z would blow up, so it
  // reports the middle of the view with z 0.
  if (std::abs(local.z) < 1e-8f) {
    return {0.5f, 0.5f, 0.0f};
  }
  // Behind the camera local.z is negative, which mirrors x and y, so a caller must look at the
  // returned z before using them.
  const float ndcX = local.x / (local.z * tanHalf * aspect);
  const float ndcY = local.y / (local.z * tanHalf);
  return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
  const glm::vec3 v = WorldToViewportPoint(worldPoint);
  return {v.x * static_cast<float>(GetPixelWidth()), v.y * static_cast<float>(GetPixelHeight()), v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const {
  const Transform& t = GetTransform();
  const float ndcX = viewportPoint.x * 2.0f - 1.0f;
  const float ndcY = viewportPoint.y * 2.0f - 1.0f;
  const float aspect = GetAspect();
  glm::vec3 local;
  if (m_Orthographic) {
    local = {ndcX * m_OrthographicSize * aspect, ndcY * m_OrthographicSize, viewportPoint.z};
  } else {
    const float tanHalf = TanHalfFieldOfView();
    // The view widens in proportion to z, which reverses the division in WorldToViewportPoint. At
    // z 0 every viewport point gives the camera's own position.
    local = {ndcX * tanHalf * aspect * viewportPoint.z, ndcY * tanHalf * viewportPoint.z, viewportPoint.z};
  }
  return t.GetPosition() + t.GetRotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
  return ViewportToWorldPoint(glm::vec3(screenPoint.x / static_cast<float>(std::max(GetPixelWidth(), 1)),
                                        screenPoint.y / static_cast<float>(std::max(GetPixelHeight(), 1)),
                                        screenPoint.z));
}

glm::mat4 Camera::GetProjectionMatrix() const {
  const float aspect = GetAspect();
  glm::mat4 m(0.0f);
  if (m_Orthographic) {
    const float w = m_OrthographicSize * aspect;
    const float h = m_OrthographicSize;
    m[0][0] = 1.0f / w;
    m[1][1] = 1.0f / h;
    // Maps depth linearly: z at m_Near gives -1 and z at m_Far gives 1. Equal planes would divide
    // by zero, and the setters do not check for that.
    m[2][2] = 2.0f / (m_Far - m_Near);
    m[3][2] = -(m_Far + m_Near) / (m_Far - m_Near);
    m[3][3] = 1.0f;
    return m;
  }
  // Left-handed perspective: +Z into the screen maps to clip depth -1 (near) .. 1 (far).
  const float f = 1.0f / TanHalfFieldOfView();
  m[0][0] = f / aspect;
  m[1][1] = f;
  m[2][2] = (m_Far + m_Near) / (m_Far - m_Near);
  // Copies camera-space z into clip w, so the perspective divide shrinks things with distance. At
  // z = near, the depth row gives -near, and divided by w = near that is -1.
  m[2][3] = 1.0f;
  m[3][2] = -2.0f * m_Far * m_Near / (m_Far - m_Near);
  return m;
}

glm::mat4 Camera::GetWorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  // Built without the object's scale, so a scaled parent does not stretch the view.
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.GetPosition()) * glm::mat4_cast(t.GetRotation());
  return glm::inverse(cameraToWorld);
}

Camera* Camera::GetMain(const Scene& scene) {
  // The first tagged one in GetAllCameras' order: the lowest depth, then the first in the tree.
  Camera* main = nullptr;
  scene.ForEachComponent<Camera>([&main](Camera& camera) {
    // The strict comparison keeps the earlier camera when depths are equal, which matches the
    // front of GetAllCameras among tagged cameras.
    if (camera.IsActiveAndEnabled() && camera.GetGameObject().CompareTag(kMainCameraTag) &&
        (main == nullptr || camera.GetDepth() < main->GetDepth())) {
      main = &camera;
    }
  });
  return main;
}

std::vector<Camera*> Camera::GetAllCameras(const Scene& scene) {
  std::vector<Camera*> cameras;
  GetAllCameras(scene, cameras);
  return cameras;
}

void Camera::GetAllCameras(const Scene& scene, std::vector<Camera*>& out) {
  out.clear();
  scene.ForEachComponent<Camera>([&out](Camera& camera) {
    if (camera.IsActiveAndEnabled()) {
      out.push_back(&camera);
    }
  });
  // A stable insertion sort: a handful of cameras, and no buffer to allocate.
  for (std::size_t i = 1; i < out.size(); ++i) {
    Camera* camera = out[i];
    std::size_t j = i;
    // Strict again, so equal depths are not swapped: depths 1, 0, 0 end up as the second, the
    // third, then the first camera.
    for (; j > 0 && camera->GetDepth() < out[j - 1]->GetDepth(); --j) {
      out[j] = out[j - 1];
    }
    out[j] = camera;
  }
}

}  // namespace sniper::engine
