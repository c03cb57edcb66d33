#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "level/props/RememberedPartPoses.h"
#include "level/props/ScenePropBase.h"

namespace sniper::level {

// A boat whose loose parts are thrown about by every explosion of the level, in any area. The
// poses remembered at the first preparation are the ones every reset goes back to.
class ExplodingBoatProp : public ScenePropBase {
 public:
  static constexpr const char* kTypeName = "ExplodingBoatProp";
  static constexpr float kBlastForce = 250.0f;
  static constexpr float kBlastRadius = 100.0f;
  static constexpr float kUpwardsModifier = 10.0f;

  std::vector<engine::ObjectHandle> m_PartBodies;
  std::vector<engine::ObjectHandle> m_PartBoxes;
  engine::ObjectHandle m_BlastCenter;

  void PrepareForArea(int areaIndex) override;
  void ResetProp() override;
  void Detonate(int areaIndex) override;

  const RememberedPartPoses& GetRememberedPoses() const { return m_Poses; }

 private:
  RememberedPartPoses m_Poses;
};

}  // namespace sniper::level
