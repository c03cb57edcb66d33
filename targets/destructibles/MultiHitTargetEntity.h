#pragma once

#include <cstdint>
#include <optional>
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

class TargetBodyPart;

// A target built of breakable parts that gives way only after m_HitsToBreak counted hits: each
// counted hit short of that knocks its part out (collider, outline and hit tip off) and sets it
// burning; the hit that completes the count lets its damage through. Until then the target takes
// no damage at all, from shots or blasts; a target never hit takes blast and interaction damage
// directly. Its death shows the blast, hurts the targets around it, throws the debris and sets
// off the scene props; its hide puts the debris back so the pooled target shows intact again.
//
// The fields come from the asset's DestructibleRig when the logic initialises.
class MultiHitTargetEntity : public TargetableEntity {
 public:
  MultiHitTargetEntity() = default;
  ~MultiHitTargetEntity() override;

  core::EntityTypeId m_BlastEffectId = core::EntityTypeId::Explosion;
  bool m_ShowBlastEffect = true;
  core::EntityTypeId m_HitEffectId = core::EntityTypeId::HitFire;
  std::vector<engine::ComponentHandle<TargetBodyPart>> m_HitBodies;
  // Every hit counts, also on a part hit before; otherwise only distinct parts count.
  bool m_CountRepeatHits = false;
  std::vector<engine::ComponentHandle<engine::Rigidbody>> m_DebrisBodies;
  std::vector<engine::ComponentHandle<engine::Collider>> m_DebrisColliders;
  std::int32_t m_HitsToBreak = 2;
  engine::ObjectHandle m_ForcePoint;

  // The overridable operations added here, in slot order.
  virtual void Explode(float range, float damage);
  virtual void OnDestroyed(TargetableEntity& target);
  virtual void PrepareDebris();
  virtual void Break();
  virtual void PlayBodyHitReaction(const TargetBodyPart* part);
  virtual void RestoreDebris();

  bool AcceptsHitBody(const TargetBodyPart* part) override;
  void TakeDamage(float damage) override;

  // Counts the hit; true once the count reaches m_HitsToBreak, else the part's reaction plays.
  bool RegisterHitBody(const TargetBodyPart* part);
  void LaunchDebris();
  void SaveDebrisPoses() { m_Debris.SavePoses(); }
  void RestoreDebrisPoses() { m_Debris.RestorePoses(); }
  void ClearDebrisPoses() { m_Debris.ClearPoses(); }
  void SpawnBlastEffect();

  // A hit on a collider without a part is kept as null.
  const std::vector<const TargetBodyPart*>& GetCountedHits() const { return m_CountedHits; }
  bool HasReachedHitsToBreak() const { return static_cast<std::int32_t>(m_CountedHits.size()) >= m_HitsToBreak; }
  std::optional<int> GetLastHitEffect() const { return m_LastHitEffect; }
  const DebrisSet& GetDebris() const { return m_Debris; }
  std::vector<TargetBodyPart*> GetHitBodies() const;

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  void SetPartObjectsActive(bool active) const;

 private:
  std::vector<const TargetBodyPart*> m_CountedHits;
  DebrisSet m_Debris;
  std::optional<int> m_LastHitEffect;
};

}  // namespace sniper::targets
