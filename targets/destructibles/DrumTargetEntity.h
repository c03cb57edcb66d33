#pragma once

#include <vector>

#include "core/ids/EntityTypeId.h"
#include "engine/scene/Handle.h"
#include "targets/TargetableEntity.h"
#include "targets/destructibles/DebrisSet.h"

namespace sniper::engine {
class Collider;
class Rigidbody;
}  // namespace sniper::engine

namespace sniper::targets {

// An explosive drum: any hit on it counts as destroying, and the row's health decides whether the
// damage kills. Its death shows the blast, hurts every target in the row's range (a drum among
// them goes off in turn), swaps the intact model for the broken one whose pieces fly apart and
// sets off the scene props. It stays shown as a wreck; its hide puts the pieces back.
//
// The fields come from the asset's DestructibleRig when the logic initialises.
class DrumTargetEntity : public TargetableEntity {
 public:
  DrumTargetEntity() = default;
  ~DrumTargetEntity() override;

  core::EntityTypeId m_BlastEffectId = core::EntityTypeId::Explosion;
  std::vector<engine::ComponentHandle<engine::Rigidbody>> m_DebrisBodies;
  std::vector<engine::ComponentHandle<engine::Collider>> m_DebrisColliders;
  engine::ObjectHandle m_ForcePoint;
  engine::ObjectHandle m_IntactModel;
  engine::ObjectHandle m_BrokenModel;

  bool AcceptsHitBody(const TargetBodyPart* part) override;

  virtual void OnDestroyed(TargetableEntity& target);
  void ResetDebris();
  void Shatter();

  const DebrisSet& GetDebris() const { return m_Debris; }

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  DebrisSet m_Debris;
};

}  // namespace sniper::targets
