#pragma once

#include "engine/scene/Handle.h"

namespace sniper::engine {
class Transform;
}

namespace sniper::level {

class ICameraLevelSession;

// What the level phase and the level controller ask of the level's camera rig. The scene's
// SniperCameraController answers it through SniperCameraLink; tests put a recording rig on the
// camera object instead. Named after the rig's own operations.
class ILevelCamera {
 public:
  virtual ~ILevelCamera() = default;

  // The session must outlive the binding, which ends with Quit.
  virtual void Bind(ICameraLevelSession& session) = 0;
  virtual void RebindPath() = 0;
  virtual void BeginMoveTo(engine::Transform& player) = 0;
  virtual void MoveToSpot(engine::Transform& player) = 0;
  // Zoom set-up for the new area; the rig reports the camera ready to the level data module.
  virtual void MarkReady() = 0;
  virtual void ShowOverview(bool overview) = 0;
  // None: look at nothing in particular.
  virtual void SetLookAt(engine::Transform* target) = 0;
  virtual void RestoreLookAt() = 0;
  // The path tween's pause pair.
  virtual void PauseTween() = 0;
  virtual void ResumeTween() = 0;
  virtual void Quit() = 0;
  // Takes the player's current aim sensitivity (after the pause screen changed it).
  virtual void LoadAimSensitivity() {}
  // The scope camera's object, which every target gets in its show data; none when absent.
  virtual engine::ObjectHandle GetScopeCameraNode() const = 0;
};

}  // namespace sniper::level
