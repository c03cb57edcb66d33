#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "data/layout/CarrierType.h"

namespace sniper::engine {
class SplinePath;
class Transform;
}  // namespace sniper::engine

namespace sniper::data {
class LevelInfo;
class SceneInfo;
struct LevelAreaRecord;
class LevelLayoutRecord;
}  // namespace sniper::data

namespace sniper::level {

// What the sniper camera reads of the run data of one level attempt (the level's
// LevelSessionData implements it). The camera keeps the pointer from Bind to Quit only; the run
// data must outlive that span. The reads of the current area answer the values below when the
// run has no current area.
class ICameraLevelSession {
 public:
  virtual ~ICameraLevelSession() = default;

  // The index of the area the shooter is at (0: the start area).
  virtual std::int32_t GetAreaIndex() const = 0;
  // The area at the current index; null when there is none.
  virtual const data::LevelAreaRecord* GetCurrentArea() const = 0;
  // The layout of the level; null when none is bound.
  virtual const data::LevelLayoutRecord* GetLayout() const = 0;
  // The layout's opening camera path (m_StartCameraMovePath); null when it names none.
  virtual engine::SplinePath* GetStartCameraPath() const = 0;

  // The current area's shooting spot (m_PlayerHidePointTransform); null when none.
  virtual engine::Transform* GetPlayerHidePoint() const = 0;
  // The current area's carrier; None without an area.
  virtual data::CarrierType GetCarrierType() const = 0;
  // The current area's look limits in degrees (x = min, y = max); (-1, 1) without an area.
  virtual glm::vec2 GetCameraXLimit() const = 0;
  virtual glm::vec2 GetCameraYLimit() const = 0;
  // The current area's m_ShootCamFov and m_AimCamFov (-1 or less: the camera's default).
  virtual float GetShootCameraFov() const = 0;
  virtual float GetAimCameraFov() const = 0;

  // The level's scene and level rows; null when unknown.
  virtual const data::SceneInfo* GetSceneInfo() const = 0;
  virtual const data::LevelInfo* GetLevel() const = 0;

  // The collected watch towers: hit-box outlines off; markers shown (A) or hidden (B).
  virtual void ClearTowerOutlines() = 0;
  virtual void ApplyTowerStateA() = 0;
  virtual void ApplyTowerStateB() = 0;
};

}  // namespace sniper::level
