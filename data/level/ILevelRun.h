#pragma once

#include <vector>

namespace sniper::data {

class LevelInfo;

// What the level data module needs of the run data of one level attempt. The run data class
// (LevelSessionData) implements it; the level module owns the current run from its creation at a
// level start until the next start or the exit, and gives it back through the factory.
class ILevelRun {
 public:
  virtual ~ILevelRun() = default;
  // Kills so far over the kills the level needs.
  virtual float GetProgressRatio() const = 0;
  // The run has advanced to its last area.
  virtual bool IsLastAreaReached() const = 0;
  // The last shot set off an object target whose blast may still finish the level.
  virtual bool GetFinishingShot() const = 0;
  virtual void SetRevived(bool revived) = 0;
  virtual void ResetProgress() = 0;
  virtual std::vector<double> GetSpanSeconds() const = 0;
  // Hides the watch towers' markers.
  virtual void ApplyTowerStateB() = 0;
  // Every scene prop of the layout detonates / goes back to its start.
  virtual void DetonateSceneProps() = 0;
  virtual void ResetSceneProps() = 0;
};

// Makes and takes back the run data (a pooled object).
class ILevelRunFactory {
 public:
  virtual ~ILevelRunFactory() = default;
  virtual ILevelRun* CreateRun(const LevelInfo& level) = 0;
  virtual void ReleaseRun(ILevelRun& run) = 0;
};

}  // namespace sniper::data
