#pragma once

#include <functional>
#include <vector>

#include "data/level/ports/ILevelSceneProps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::level {

class ScenePropBase;

// The props of one level layout, on the layout's scene origin object; the level controller and
// the run data reach it through ILevelSceneProps. Every call walks m_Props in list order with the
// session's current area index.
class ScenePropRegistry : public engine::Component, public data::ILevelSceneProps {
 public:
  static constexpr const char* kTypeName = "ScenePropRegistry";
  using AreaIndexSource = std::function<int()>;

  // The objects carrying the props. An entry that is not set, or carries no prop, is an
  // authoring fault: it logs one error (once per registry) and is passed over.
  std::vector<engine::ObjectHandle> m_Props;

  // Where the current area index comes from; by default the level data module's current run
  // (area 0 when there is none).
  void SetAreaIndexSource(AreaIndexSource source) { m_AreaIndexSource = std::move(source); }

  void PrepareAll() override;
  void ResetAll() override;
  void DetonateAll() override;
  void Tick(float elapsedSeconds, float realElapsedSeconds) override;
  std::vector<data::ISceneWatchTower*> GetWatchTowers() override;
  std::vector<data::HelicopterFollowerRecord> GetHelicopterFollowers() const override;

 private:
  std::vector<ScenePropBase*> LiveProps() const;
  int CurrentAreaIndex() const;

  AreaIndexSource m_AreaIndexSource;
  mutable bool m_ReportedMissing = false;
};

}  // namespace sniper::level
