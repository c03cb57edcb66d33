#pragma once

#include "targets/EntityLogicEx.h"

namespace sniper::core {
class TargetShowData;
}

namespace sniper::targets {

// A marker that keeps to the attach point of its TargetShowData (plus the offset) and spins
// about the vertical axis at m_RotateSpeed degrees per game second, pitch and roll held at 0.
// Registered for the HitTip entity type; the game does not show it at present (the hit tips the
// player sees are the target indicators). m_RotateSpeed comes from the asset's HitTipSettings.
class HitTipEntity : public EntityLogicEx {
 public:
  float m_RotateSpeed = 100.0f;

  const core::TargetShowData* GetEffectData() const { return m_EffectData; }

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  core::TargetShowData* m_EffectData = nullptr;
};

}  // namespace sniper::targets
