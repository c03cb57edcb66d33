#pragma once

#include "level/camera/ICameraLevelSession.h"

namespace sniper::data {
class LevelSessionData;
}

namespace sniper::level {

// The run data as the camera rig reads it. The run data lives in the data layer (the targets read
// it too), below the rig's interface, so the level controller hands the rig this view.
class LevelSessionCameraView final : public ICameraLevelSession {
 public:
  void SetSession(data::LevelSessionData* session) { m_Session = session; }
  data::LevelSessionData* GetSession() const { return m_Session; }

  std::int32_t GetAreaIndex() const override;
  const data::LevelAreaRecord* GetCurrentArea() const override;
  const data::LevelLayoutRecord* GetLayout() const override;
  engine::SplinePath* GetStartCameraPath() const override;
  engine::Transform* GetPlayerHidePoint() const override;
  data::CarrierType GetCarrierType() const override;
  glm::vec2 GetCameraXLimit() const override;
  glm::vec2 GetCameraYLimit() const override;
  float GetShootCameraFov() const override;
  float GetAimCameraFov() const override;
  const data::SceneInfo* GetSceneInfo() const override;
  const data::LevelInfo* GetLevel() const override;
  void ClearTowerOutlines() override;
  void ApplyTowerStateA() override;
  void ApplyTowerStateB() override;

 private:
  data::LevelSessionData* m_Session = nullptr;
};

}  // namespace sniper::level
