#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace sniper::data {

// A watch tower of the level's scene props, as the run data handles it: its outline and its
// screen marker.
class ISceneWatchTower {
 public:
  virtual ~ISceneWatchTower() = default;
  // Its trigger object and outline effect still exist.
  virtual bool HasOutline() const = 0;
  virtual void SetupOutline(bool night, float delaySeconds) = 0;
  virtual void SetOutlineShown(bool shown) = 0;
  virtual void SetOutlineMode(int mode) = 0;
  virtual void ShowIndicator() = 0;
  virtual void HideIndicator() = 0;
};

// A helicopter target and the spots of the targets that ride it (one follower prop).
struct HelicopterFollowerRecord {
  // Compared with the decimal text of an area index.
  std::string objectName;
  int waveNumber = 0;
  engine::ObjectHandle helicopterSpot;
  std::vector<engine::ObjectHandle> riderSpots;
};

// The scene props of one level layout (the component on the layout's m_SceneOriginMgr object),
// as the run data and the level controller use them. The level layer's prop registry implements
// it; the data layer finds it on the object by this interface.
class ILevelSceneProps {
 public:
  virtual ~ILevelSceneProps() = default;
  virtual void PrepareAll() = 0;
  virtual void ResetAll() = 0;
  virtual void DetonateAll() = 0;
  // Each prop's per-frame step while the level is shooting.
  virtual void Tick(float elapsedSeconds, float realElapsedSeconds) = 0;
  // Live for as long as the scene; in registry order.
  virtual std::vector<ISceneWatchTower*> GetWatchTowers() = 0;
  virtual std::vector<HelicopterFollowerRecord> GetHelicopterFollowers() const = 0;
};

}  // namespace sniper::data
