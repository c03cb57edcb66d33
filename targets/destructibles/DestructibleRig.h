#pragma once

#include <cstdint>
#include <vector>

#include "core/ids/EntityTypeId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace sniper::engine

namespace sniper::targets {

class TargetBodyPart;

// The references and tuning a destructible target's asset gives its logic, on the asset's root
// object; each logic reads the fields it uses once, when it initialises. Unused fields stay empty.
class DestructibleRig final : public engine::Component {
 public:
  DestructibleRig() = default;
  DestructibleRig(const DestructibleRig& other) = default;

  // Multi-hit targets.
  std::vector<engine::ComponentHandle<TargetBodyPart>> m_HitBodies;
  std::int32_t m_HitsToBreak = 2;
  bool m_CountRepeatHits = false;
  bool m_ShowBlastEffect = true;
  core::EntityTypeId m_HitEffectId = core::EntityTypeId::HitFire;
  std::vector<engine::ObjectHandle> m_IntactObjects;
  std::vector<engine::ObjectHandle> m_BrokenObjects;

  // Everything that blows apart.
  core::EntityTypeId m_BlastEffectId = core::EntityTypeId::Explosion;
  std::vector<engine::ComponentHandle<engine::Rigidbody>> m_DebrisBodies;
  std::vector<engine::ComponentHandle<engine::Collider>> m_DebrisColliders;
  engine::ObjectHandle m_ForcePoint;
  engine::ObjectHandle m_IntactModel;
  engine::ObjectHandle m_BrokenModel;

  // The cargo.
  engine::ComponentHandle<engine::Collider> m_HangCollider;
  engine::ComponentHandle<engine::Animator> m_CargoAnimator;
  engine::ComponentHandle<engine::Rigidbody> m_CargoBody;
  engine::ComponentHandle<engine::Collider> m_CargoCollider;
  engine::ObjectHandle m_CargoTransform;

  // The coin box.
  engine::ObjectHandle m_OpenEffect;
  engine::ComponentHandle<engine::Animator> m_CoinAnimator;

  // Anchors of the target's hit-tip indicators.
  std::vector<engine::ObjectHandle> m_HitTipAnchors;

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::targets
