#pragma once

#include "targets/effects/ParticleEntity.h"

namespace sniper::targets {

// A particle effect that asks the level to hide it once it has been shown, unpaused, for more
// than m_HideTime seconds of game time; it asks again every frame until it is hidden. A hide time
// of 0 or less keeps it until its owner hides it. m_HideTime comes from the asset's
// AutoHideParticleSettings component.
class AutoHideParticleEntity : public ParticleEntity {
 public:
  float m_HideTime = 0.0f;

  bool IsAutoHide() const { return m_AutoHide; }
  float GetElapsed() const { return m_Elapsed; }
  float GetLifetime() const { return m_Lifetime; }

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  bool m_AutoHide = false;
  float m_Lifetime = 0.0f;
  float m_Elapsed = 0.0f;
};

}  // namespace sniper::targets
