#pragma once

namespace sniper::data {

class SceneInfo;

// What the level catalogue needs of the scene data module.
class ILevelSceneCatalog {
 public:
  virtual ~ILevelSceneCatalog() = default;
  // None when the scene has no row.
  virtual const SceneInfo* FindSceneInfo(int sceneId) const = 0;
  // The pass targets of one layout of the scene's theme.
  virtual int CountPassTargets(int sceneId, int layoutNumber) const = 0;
};

}  // namespace sniper::data
