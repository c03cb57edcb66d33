/*
 * Play only starts a countdown; OnFrameStep runs it down and makes the flash object's active state
 * match it, so the flash appears on a frame step and not inside Play itself.
 */
#include "targets/effects/TargetMuzzleFlashSet.h"

#include "engine/loop/FrameScheduler.h"
#include "engine/scene/GameObject.h"

namespace sniper::targets {

void TargetMuzzleFlashSet::Play() {
  if (!m_FlashObject || !GetGameObject().IsActiveInHierarchy() || m_Remaining > 0.0f) {
    return;
  }
  m_Remaining = m_FlashTime;
}

void TargetMuzzleFlashSet::OnEnable() {
  if (engine::GameObject* flash = m_FlashObject.Get(); flash != nullptr && flash->IsActiveSelf()) {
    flash->SetActive(false);
  }
  m_Remaining = 0.0f;
}

void TargetMuzzleFlashSet::OnFrameStep(const engine::FrameContext& frame) {
  engine::GameObject* flash = m_FlashObject.Get();
  if (flash == nullptr) {
    return;
  }
  // Falls on below zero between flashes; Play overwrites it and does not add to it.
  m_Remaining -= m_UseUnscaledTime ? frame.realDeltaSeconds : frame.gameDeltaSeconds;
  const bool show = m_Remaining > 0.0f;
  if (flash->IsActiveSelf() != show) {
    flash->SetActive(show);
  }
}

}  // namespace sniper::targets
