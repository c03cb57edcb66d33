#pragma once

#include "engine/scene/Handle.h"

namespace sniper::targets::ports {

// The on-screen hit-tip indicators over a target's anchors (the battle screen's indicator
// component implements it).
class ITargetIndicator {
 public:
  virtual ~ITargetIndicator() = default;
  virtual void ShowIndicator(engine::ObjectHandle anchor, bool isHuman) = 0;
  // An anchor without an indicator is left alone.
  virtual void HideIndicator(engine::ObjectHandle anchor) = 0;
};

}  // namespace sniper::targets::ports
