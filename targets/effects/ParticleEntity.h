#pragma once

#include "core/entity/PausableEntity.h"
#include "engine/scene/Handle.h"
#include "targets/EntityLogicEx.h"

namespace sniper::core {
class TargetShowData;
}
namespace sniper::engine {
class ParticleSystem;
}

namespace sniper::targets {

// A particle effect entity (blood, blasts, bullet impacts): plays its particle system, follows
// the attach point of its TargetShowData plus the offset, plays the effect's sound on itself and
// pauses and resumes with the level. Shown with a plain EntityShowData it starts nothing itself
// and only stands at the given point: an effect asset that plays on activation still plays.
//
// Effect assets author their systems on real time, so slow motion leaves blood and impacts alone;
// an explosion is switched to game time for its show and back at its hide.
class ParticleEntity : public EntityLogicEx, public core::PausableEntity {
 public:
  void Pause() override;
  // Continues a paused effect where it stopped; one that had already finished stays finished.
  void Resume() override;

  bool IsPaused() const { return m_Paused; }
  float GetPausedTime() const { return m_PausedTime; }
  // The first particle system of the object or its children, found at initialisation; or none.
  engine::ParticleSystem* GetParticleSystem() const;
  // The TargetShowData of this show, or none (plain show data, or hidden).
  const core::TargetShowData* GetEffectData() const { return m_EffectData; }

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  void SetObjectUnscaledTime(bool unscaled) const;

  engine::ComponentHandle<engine::ParticleSystem> m_ParticleSystem;
  core::TargetShowData* m_EffectData = nullptr;
  bool m_IsExplosion = false;
  bool m_Paused = false;
  float m_PausedTime = 0.0f;
};

}  // namespace sniper::targets
