#pragma once

#include <glm/vec3.hpp>

#include "core/entity/PausableEntity.h"
#include "core/events/types/PayloadRefs.h"
#include "core/ids/EntityTypeId.h"
#include "targets/EntityLogicEx.h"

namespace sniper::level {

// An enemy soldier's bullet (entity type NormalTargetBullet, shown with an EnemyShotShowData).
// It starts at the show data's position looking at the target point and flies along that line
// at the show data's speed, on past the point. When its path passes within 0.5 of the point it
// runs the arrival action once and asks to be hidden; after its lifetime it asks to be hidden
// without effect. It moves and ages only while the level state is "Normal" and it is not paused.
//
// The arrival test covers the whole step of the frame: at 500 units per second a bullet moves
// about 8 units a frame and would otherwise jump over the 0.5 radius.
class EnemyBulletEntity : public targets::EntityLogicEx, public core::PausableEntity {
 public:
  static constexpr core::EntityTypeId kEntityType = core::EntityTypeId::NormalTargetBullet;
  static constexpr float kArriveDistance = 0.5f;

  void Pause() override;
  void Resume() override;

  bool IsPaused() const { return m_IsPaused; }
  bool HasArrived() const { return m_Arrived; }
  float GetElapsed() const { return m_Elapsed; }

 protected:
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  static bool IsLevelRunningNormally();
  void RequestHide();

  // Copied from the show data, which goes back to the pool at the hide.
  bool m_HasShot = false;
  glm::vec3 m_Target{0.0f};
  glm::vec3 m_Direction{0.0f};
  float m_Speed = 0.0f;
  float m_Lifetime = 0.0f;
  core::EventAction m_OnArrive;
  bool m_IsPaused = false;
  float m_Elapsed = 0.0f;
  bool m_Arrived = false;
  // One hide request per flight, even when the lifetime ends on the arrival frame.
  bool m_HideRequested = false;
};

}  // namespace sniper::level
