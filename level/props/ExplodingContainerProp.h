#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "level/props/RememberedPartPoses.h"
#include "level/props/ScenePropBase.h"

namespace sniper::level {

// A container whose loose parts are pushed by every explosion of the level, in any area. A reset
// puts them back and forgets the poses, so the next preparation remembers afresh.
class ExplodingContainerProp : public ScenePropBase {
 public:
  static constexpr const char* kTypeName = "ExplodingContainerProp";
  static constexpr float kBlastForce = 200.0f;
  static constexpr float kBlastRadius = 20.0f;
  static constexpr float kUpwardsModifier = 1.0f;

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
