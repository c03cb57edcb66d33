#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Camera;
class RenderTexture;
}  // namespace sniper::engine

namespace sniper::guns {

// Draws showroom models into textures (gun pictures, part icons): one subject per frame, seen
// from the side by the camera on this object and framed to fit, into its texture; the subject is
// destroyed once drawn. The camera is off while nothing waits. The object must carry a Camera.
class GunSnapshotCamera : public engine::Component {
 public:
  static constexpr float kViewDistance = 5.0f;
  static constexpr float kMargin = 1.1f;

  // The subject (a copy the camera now owns) waits hidden under this object until its turn;
  // drawn runs (may be none) after it has been drawn.
  void Queue(std::shared_ptr<engine::RenderTexture> target, engine::GameObject& subject, std::function<void()> drawn);
  std::size_t GetPendingCount() const { return m_Jobs.size(); }

  void OnFrameStep(const engine::FrameContext& frame) override;
  void OnCameraPostRender(engine::Camera& camera) override;

 private:
  struct Job {
    std::shared_ptr<engine::RenderTexture> target;
    engine::ObjectHandle subject;
    std::function<void()> drawn;
  };
  void StartNext();
  engine::Camera* GetCamera() const;

  std::deque<Job> m_Jobs;
  bool m_Drawing = false;
};

}  // namespace sniper::guns
