#pragma once

#include "core/events/types/TargetKind.h"
#include "data/layout/TargetStance.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::level {

// Authoring marker on the node of a target spawn spot: what the layout tool placed there. At run
// time only its node counts (the live target of a spot is found by the node).
class SceneTargetSpot : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SceneTargetSpot";

  core::TargetKind m_SpotKind = core::TargetKind::Target1;
  data::TargetStance m_SpotStance = data::TargetStance::Stand;
  bool m_SpotRequiredKill = false;
  engine::ObjectHandle m_SpotPatrolPath;
  engine::ObjectHandle m_SpotAttackPath;
  engine::ObjectHandle m_SpotStartPath;
  bool m_SpotUseNav = false;
  bool m_SpotShowHitTip = false;
  // The kind the layout tool's required-kill rule last saw.
  core::TargetKind m_CheckedKind = core::TargetKind::Target1;

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::level
