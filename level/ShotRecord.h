#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "framework/base/AliveCheck.h"

namespace sniper::targets {
class TargetableEntity;
}

namespace sniper::level {

// One target a shot hit: the target as it was when the shot was fired (used only while its
// alive check holds) and the hit record that reached it.
struct ShotVictim {
  int serialId = 0;
  targets::TargetableEntity* target = nullptr;
  framework::AliveCheck alive;
  engine::RaycastHit hit;
  bool isHuman = false;
};

// What one shot does when its bullet (or the kill camera) arrives: captured when it is fired, so
// a later shot fired while this one's bullet still flies neither loses nor doubles its damage.
struct ShotRecord {
  std::vector<ShotVictim> victims;
  float attack = 0.0f;
  bool slowMotionRequested = false;
  bool applied = false;
};

}  // namespace sniper::level
