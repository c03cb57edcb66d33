#pragma once

#include <glm/vec3.hpp>

#include "core/entity/PausableEntity.h"
#include "core/events/types/PayloadRefs.h"
#include "core/ids/EntityTypeId.h"
#include "data/level/SurfaceKind.h"
#include "engine/scene/Handle.h"
#include "targets/EntityLogicEx.h"

namespace sniper::core {
class MarkerShowData;
}

namespace sniper::level {

// The shooter's visible bullet. A shot shows it (entity type NormalBullet, this logic) with the
// show data from CreateShowData: it starts 0.1 below the start node (the scope camera), flies to
// the point at m_FlySpeed units per game second without passing it, and asks the level to hide
// it once within 0.5 of the point.
//
// The hit is resolved once per flight, m_ImpactDelay game seconds after the show (0: on the first
// update), and at the latest when the bullet arrives: the shot's hit action runs if it has one,
// otherwise the impact of the aimed collider's surface is shown at the point. The aimed collider
// of the player data is cleared and a medium haptic pulse played. m_FlySpeed and m_ImpactDelay
// come from the asset's PlayerBulletSettings component.
class PlayerBulletEntity : public targets::EntityLogicEx, public core::PausableEntity {
 public:
  static constexpr core::EntityTypeId kEntityType = core::EntityTypeId::NormalBullet;
  static constexpr float kArriveDistance = 0.5f;
  static constexpr glm::vec3 kDefaultSpawnOffset{0.0f, 0.1f, 0.0f};

  float m_FlySpeed = 100.0f;
  float m_ImpactDelay = 0.0f;

  // What a shot hands its bullet: the node it starts from, the point it flies to and the action
  // run when it hits (none: the surface impact at the point). Owned by whoever shows the bullet.
  static core::MarkerShowData* CreateShowData(engine::ObjectHandle startNode, const glm::vec3& point,
                                              core::EventAction onHit);

  void Pause() override;
  void Resume() override;

  bool IsPaused() const { return m_IsPaused; }
  bool IsFlying() const { return m_Flying; }
  bool IsHitDone() const { return m_HitDone; }
  float GetHitCountdown() const { return m_HitCountdown; }
  const glm::vec3& GetTargetPoint() const { return m_TargetPoint; }
  const glm::vec3& GetSpawnOffset() const { return m_SpawnOffset; }

  void ResolveHit();
  void ApplySurfaceHit();
  // The surface named by the tag of the player data's aimed collider; None without one.
  data::SurfaceKind GetAimedSurface() const;

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  void RequestHide();

  // Copied from the show data, which goes back to the pool at the hide.
  glm::vec3 m_TargetPoint{0.0f};
  core::EventAction m_HitAction;
  glm::vec3 m_SpawnOffset = kDefaultSpawnOffset;
  bool m_IsPaused = false;
  bool m_Flying = false;
  bool m_HitDone = false;
  float m_HitCountdown = 0.0f;
};

}  // namespace sniper::level
