#pragma once

#include "engine/scene/Component.h"

namespace sniper::framework {
class EntityLogic;
}

namespace sniper::targets {

// Drops a rider shot off (or blown off) a vehicle to the ground or water below it. It runs only
// while the rider's target is dead and it has no ragdoll to fall with, and ends on landing; a
// rider shown again (a new life) stops it at once.
class RiderFall final : public engine::Component {
 public:
  static constexpr float kGravity = 9.81f;
  // What a falling body lands on.
  static constexpr const char* kGroundLayers[] = {"Terrain", "Building", "Prop", "Water"};

  // Starts (or restarts) the fall from where the rider is.
  void Begin();
  // A carrier's detached child: a dead human target starts to fall (the component is added to its
  // object the first time).
  static void DropIfShotOff(framework::EntityLogic& child);
  bool IsFalling() const { return m_Falling; }

  void OnFrameStep(const engine::FrameContext& frame) override;

 private:
  bool m_Falling = false;
  float m_Speed = 0.0f;
};

}  // namespace sniper::targets
