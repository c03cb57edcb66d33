#pragma once

#include <vector>

#include "data/level/ports/ILevelSceneProps.h"
#include "engine/scene/Handle.h"
#include "level/props/DamageSource.h"
#include "level/props/FloatingObjectItem.h"
#include "level/props/ScenePropBase.h"

namespace sniper::level {

class SceneTowerHitBox;

// A watch tower that stands in its wave until its hit box is shot (or, with the cause "Explode",
// until a detonation of its wave): then its lamp goes out, its marker goes away and its parts
// come loose and fall. The collected towers show a marker at the anchor while the scope is open.
class SceneWatchTower : public ScenePropBase, public data::ISceneWatchTower {
 public:
  static constexpr const char* kTypeName = "SceneWatchTower";
  static constexpr float kCollapseRadius = 50.0f;

  engine::ObjectHandle m_BlastCenter;
  DamageSource m_CollapseCause = DamageSource::None;
  // The object carrying the tower's SceneTowerHitBox.
  engine::ObjectHandle m_HitBox;
  engine::ObjectHandle m_MarkerAnchor;
  engine::ObjectHandle m_HitObject;
  std::vector<FloatingObjectItem> m_Parts;

  void Tick(int areaIndex, float elapsedSeconds, float realElapsedSeconds) override;
  void ResetProp() override;
  void PrepareForArea(int areaIndex) override;
  void Detonate(int areaIndex) override;

  // data::ISceneWatchTower.
  bool HasOutline() const override;
  void SetupOutline(bool night, float delaySeconds) override;
  // Off clears the aim highlight of the hit box's outline.
  void SetOutlineShown(bool shown) override;
  // Non-zero switches the hit box's outline on.
  void SetOutlineMode(int mode) override;
  void ShowIndicator() override;
  void HideIndicator() override;

  SceneTowerHitBox* GetHitBox() const;
  float GetCollapseForce() const { return m_CollapseForce; }
  float GetUpwardsModifier() const { return m_UpwardsModifier; }
  bool IsCollapsed() const { return m_Collapsed; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  float m_CollapseForce = 0.0f;
  float m_UpwardsModifier = 0.0f;
  bool m_Collapsed = false;
};

}  // namespace sniper::level
