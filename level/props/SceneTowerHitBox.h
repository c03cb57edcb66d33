#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Collider;
}

namespace sniper::level {

class OutlineTarget;
class SceneWatchTower;

// The shootable box of a watch tower, on a collider tagged with the tower hit-box tag. A shot on
// it brings the tower down and deals interaction damage to every live target but the hostages,
// wherever they stand.
class SceneTowerHitBox : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SceneTowerHitBox";
  static constexpr float kInteractionDamage = 100.0f;

  // The tower's object, and the object whose OutlineTarget marks the hit box (none: no outline).
  engine::ObjectHandle m_Tower;
  engine::ObjectHandle m_Outline;

  // The shot of the level, in the given area.
  void OnShot(int areaIndex);

  SceneWatchTower* GetTower() const;
  OutlineTarget* GetOutline() const;
  // The hit box on the collider's own object, or null.
  static SceneTowerHitBox* Of(const engine::Collider& collider);

  void RemapReferences(const engine::CloneMap& map) override {
    m_Tower = map.Map(m_Tower);
    m_Outline = map.Map(m_Outline);
  }
};

}  // namespace sniper::level
