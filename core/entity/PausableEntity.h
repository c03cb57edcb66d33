#pragma once

namespace sniper::core {

// An entity logic that stops and restarts its own clocks, moves and sounds while the level is
// paused (the pause menu, the kill camera). Targets, particles, the player, bullets, the player
// helicopter and the camera rig implement it; the level controller finds them through its entity
// tracker. Pause and Resume come in pairs, Pause first.
class PausableEntity {
 public:
  virtual ~PausableEntity() = default;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace sniper::core
