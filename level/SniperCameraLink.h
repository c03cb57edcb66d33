#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "level/ILevelCamera.h"

namespace sniper::level {

class SniperCameraController;

// The scene's sniper camera rig as the level phase and controller use it. The phase adds one
// next to the rig on the camera object when it binds the level (AddTo), so it lives and goes with
// the rig. Every call does nothing once the rig is gone.
class SniperCameraLink final : public engine::Component, public ILevelCamera {
 public:
  SniperCameraLink() = default;
  explicit SniperCameraLink(SniperCameraController* rig);

  // The link on the rig's object, added when there is none yet.
  static SniperCameraLink& AddTo(SniperCameraController& rig);

  SniperCameraController* GetRig() const { return m_Rig.Get(); }

  void Bind(ICameraLevelSession& session) override;
  void RebindPath() override;
  void BeginMoveTo(engine::Transform& player) override;
  void MoveToSpot(engine::Transform& player) override;
  void MarkReady() override;
  void ShowOverview(bool overview) override;
  void SetLookAt(engine::Transform* target) override;
  void RestoreLookAt() override;
  void PauseTween() override;
  void ResumeTween() override;
  void Quit() override;
  void LoadAimSensitivity() override;
  engine::ObjectHandle GetScopeCameraNode() const override;

 private:
  engine::ComponentHandle<SniperCameraController> m_Rig;
};

}  // namespace sniper::level
