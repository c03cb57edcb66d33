/*
 * Counts the time an effect has been shown and, once its limit is passed, fires a hide request on
 * the event bus instead of hiding itself.
 */
#include "targets/effects/AutoHideParticleEntity.h"

#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"
#include "targets/effects/AutoHideParticleSettings.h"

namespace sniper::targets {

void AutoHideParticleEntity::OnInit(const std::any& userData) {
  ParticleEntity::OnInit(userData);
  if (const engine::GameObject* object = GetGameObject()) {
    if (const auto* settings = object->GetComponent<AutoHideParticleSettings>()) {
      m_HideTime = settings->m_HideTime;
    }
  }
}

void AutoHideParticleEntity::OnShow(const std::any& userData) {
  ParticleEntity::OnShow(userData);
  // The limit is copied at show time, so changing m_HideTime while the effect is visible has no
  // effect until the next show.
  m_AutoHide = m_HideTime > 0.0f;
  m_Lifetime = m_HideTime;
  m_Elapsed = 0.0f;
}

void AutoHideParticleEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ParticleEntity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (IsPaused() || !m_AutoHide) {
    return;
  }
  m_Elapsed += elapseSeconds;
  // The limit must be exceeded, not just met: at 2 seconds and frames of 0.5, the fourth frame
  // reaches 2.0 and the fifth, at 2.5, fires. No flag is set, so a request missed for lack of a
  // bus is retried.
  if (m_Elapsed > m_Lifetime) {
    if (framework::EventBus* bus = core::GameManager::Event()) {
      bus->Fire(this, core::HideEntityRequestEventArgs::Create(GetEntityId(), false));
    }
  }
}

void AutoHideParticleEntity::OnHide(bool isShutdown, const std::any& userData) {
  ParticleEntity::OnHide(isShutdown, userData);
  m_Lifetime = 0.0f;
  m_Elapsed = 0.0f;
}

}  // namespace sniper::targets
