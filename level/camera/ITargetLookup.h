#pragma once

#include <cstdint>

namespace sniper::engine {
class Collider;
}

namespace sniper::data {
class IRegisteredTarget;
}

namespace sniper::level {

// What an aimed-at collider is, as the scope's highlight walk and the shot see it.
enum class AimPartKind : std::uint8_t {
  None = 0,
  // The collider carries a watch tower's hit box.
  TowerHitBox = 1,
  // The collider is a target's body part (a bone collider with its hit body part).
  BodyPart = 2,
};
const char* ToString(AimPartKind kind);

struct AimPart {
  AimPartKind kind = AimPartKind::None;
  // The hit box or body part has an outline of its own.
  bool hasOutline = false;
  // For a body part: the target on the body part's parent object; null when none.
  data::IRegisteredTarget* owner = nullptr;
};

// Finds the targets behind colliders. The target classes implement it; the composition root
// hands one to the camera (SniperCameraController::SetServices). Main thread only; the results
// are valid during the current frame.
class ITargetLookup {
 public:
  virtual ~ITargetLookup() = default;

  // The target on the collider's own object, else the one on the parent object named by the
  // collider's body-collider script; null when none.
  virtual data::IRegisteredTarget* FindTargetOfCollider(const engine::Collider& collider) const = 0;
  virtual AimPart FindAimPart(const engine::Collider& collider) const = 0;
  // Sets the Highlighted flag of the hit box's or body part's own outline (when it has one).
  virtual void SetPartHighlighted(const engine::Collider& collider, bool highlighted) = 0;
};

}  // namespace sniper::level
