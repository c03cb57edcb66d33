#pragma once

#include <cstdint>

namespace sniper::engine {

// The order of one frame, written once. Each stage runs every hook registered for it, in
// registration order, before the next stage starts.
//
//   Input       pointer and key events become widget and axis input
//   Procedures  the current procedure's update (game and real seconds)
//   Events      queued events are delivered, in firing order
//   Entities    entities and their state machines
//   Screens     open screens
//   Timers      game timers, then tweens
//   Physics     fixed physics steps at the scaled step (none at game speed 0)
//   Animation   animators, root motion, then IK
//   LateUpdate  things that follow what moved this frame (markers, cameras)
//   Render      cameras and canvases are drawn (nothing headless)
enum class FrameStage : std::uint8_t {
  Input = 0,
  Procedures = 1,
  Events = 2,
  Entities = 3,
  Screens = 4,
  Timers = 5,
  Physics = 6,
  Animation = 7,
  LateUpdate = 8,
  Render = 9,
};

inline constexpr int kFrameStageCount = 10;

const char* ToString(FrameStage stage);

}  // namespace sniper::engine
