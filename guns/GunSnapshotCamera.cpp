/*
 * Draws queued subjects one after another with a single camera, each into its own texture. Queue
 * hides the subject under the camera and starts it if the camera is free; StartNext poses, frames
 * and enables; the camera's post-render callback destroys the drawn subject and moves on. The job
 * being drawn stays at the front of m_Jobs until then, and m_Drawing tells whether the camera is
 * busy with it.
 */
#include "guns/GunSnapshotCamera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sniper::guns {
namespace {

// The union of the subject's drawn meshes in world space; false when it draws nothing.
bool SubjectBounds(const engine::GameObject& subject, glm::vec3& min, glm::vec3& max) {
  bool any = false;
  for (const engine::MeshRenderer* renderer : subject.GetComponentsInChildren<engine::MeshRenderer>(false)) {
    if (renderer->GetMesh() == nullptr) {
      continue;
    }
    const engine::Bounds b = renderer->GetWorldBounds();
    min = any ? glm::min(min, b.Min()) : b.Min();
    max = any ? glm::max(max, b.Max()) : b.Max();
    any = true;
  }
  return any;
}

}  // namespace

engine::Camera* GunSnapshotCamera::GetCamera() const { return GetGameObject().GetComponent<engine::Camera>(); }

void GunSnapshotCamera::Queue(std::shared_ptr<engine::RenderTexture> target, engine::GameObject& subject,
                              std::function<void()> drawn) {
  subject.GetTransform().SetParent(&GetTransform(), false);
  subject.SetActive(false);
  m_Jobs.push_back(Job{std::move(target), subject.GetHandle(), std::move(drawn)});
  if (!m_Drawing) {
    StartNext();
  }
}

void GunSnapshotCamera::StartNext() {
  engine::Camera* camera = GetCamera();
  // A subject destroyed while waiting is dropped, and its drawn callback is not run because no
  // picture was made.
  while (!m_Jobs.empty() && !m_Jobs.front().subject.IsAlive()) {
    m_Jobs.pop_front();
  }
  // Without a camera the jobs stay queued, and OnFrameStep tries again on later frames.
  if (camera == nullptr || m_Jobs.empty()) {
    m_Drawing = false;
    if (camera != nullptr) {
      camera->SetEnabled(false);
    }
    return;
  }
  Job& job = m_Jobs.front();
  engine::GameObject& subject = *job.subject.Get();
  engine::Transform& t = subject.GetTransform();
  // In front of the camera, which looks along its own +Z.
  t.SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f))));
  t.SetLocalPosition({0.0f, 0.0f, kViewDistance});
  subject.SetActive(true);
  glm::vec3 min(0.0f);
  glm::vec3 max(0.0f);
  if (SubjectBounds(subject, min, max)) {
    const glm::vec3 centre = GetTransform().InverseTransformPoint((min + max) * 0.5f);
    // Shifts the subject so that the middle of its bounds, not its pivot, lies on the view axis at
    // kViewDistance. A centre at (0.2, -0.1, 5.3) moves the position from (0, 0, 5) to (-0.2, 0.1,
    // 4.7).
    t.SetLocalPosition(t.GetLocalPosition() - glm::vec3(centre.x, centre.y, centre.z - kViewDistance));
    const glm::vec3 size = max - min;
    const float aspect = job.target != nullptr && job.target->GetHeight() > 0
                             ? static_cast<float>(job.target->GetWidth()) / static_cast<float>(job.target->GetHeight())
                             : 1.0f;
    const float width = std::max(size.x, size.z);
    // The orthographic size is half the visible height, so the width is divided by the aspect to
    // compare. For 1.2 wide, 0.4 high and aspect 2, the halves are 0.3 and 0.2; the larger, times
    // 1.1, gives 0.33.
    camera->SetOrthographicSize(std::max(size.y * 0.5f, width * 0.5f / aspect) * kMargin);
  }
  camera->SetTargetTexture(job.target);
  camera->SetEnabled(true);
  m_Drawing = true;
}

void GunSnapshotCamera::OnFrameStep(const engine::FrameContext&) {
  if (!m_Drawing && !m_Jobs.empty()) {
    StartNext();
  }
}

void GunSnapshotCamera::OnCameraPostRender(engine::Camera&) {
  if (!m_Drawing || m_Jobs.empty()) {
    return;
  }
  // The job is moved out before the pop, which would otherwise destroy the callback still needed
  // below.
  Job job = std::move(m_Jobs.front());
  m_Jobs.pop_front();
  if (engine::GameObject* subject = job.subject.Get()) {
    GetScene().Destroy(*subject);
  }
  m_Drawing = false;
  StartNext();
  // Called last, when the queue is consistent again, so the callback may itself call Queue.
  if (job.drawn) {
    job.drawn();
  }
}

}  // namespace sniper::guns
