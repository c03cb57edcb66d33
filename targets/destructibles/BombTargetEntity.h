#pragma once

#include "core/ids/EntityTypeId.h"
#include "targets/TargetableEntity.h"

namespace sniper::targets {

// A C4 charge: any hit on it counts as destroying, and the row's health decides whether the damage
// kills. Its death shows the blast, hurts every target in the row's range, sets off the scene
// props and asks the level to hide the charge.
class BombTargetEntity : public TargetableEntity {
 public:
  core::EntityTypeId m_BlastEffectId = core::EntityTypeId::Explosion;

  bool AcceptsHitBody(const TargetBodyPart* part) override;
  virtual void OnDestroyed(TargetableEntity& target);

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
};

}  // namespace sniper::targets
