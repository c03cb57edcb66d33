#pragma once

#include "engine/loop/FrameScheduler.h"

namespace sniper::engine {

class Scene;

// Updates the live camera brains of one scene in the LateUpdate stage: attach it after
// Scene::Attach, so the brains see where everything (and the scene's late steps) moved this
// frame. Each brain runs on game seconds, or real seconds when it ignores the time scale.
class CameraBrainSystem {
 public:
  explicit CameraBrainSystem(Scene& scene) : m_Scene(scene) {}
  ~CameraBrainSystem();
  CameraBrainSystem(const CameraBrainSystem&) = delete;
  CameraBrainSystem& operator=(const CameraBrainSystem&) = delete;

  void Update(const FrameContext& frame);
  void Attach(FrameScheduler& scheduler);
  void Detach();

 private:
  Scene& m_Scene;
  FrameScheduler* m_Scheduler = nullptr;
  int m_Token = 0;
};

}  // namespace sniper::engine
