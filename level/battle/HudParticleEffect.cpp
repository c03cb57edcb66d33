/*
 * Keeps a playing flag and a play counter for each effect. A call with children only fans out and
 * calls back with false, so the nested calls do not search again.
 */
#include "level/battle/HudParticleEffect.h"

#include "engine/ui/Widget.h"
#include "level/battle/RelayRegistration.h"

namespace sniper::level {

void HudParticleEffect::Play(bool withChildren) {
  if (!withChildren) {
    m_Playing = true;
    ++m_PlayCount;
    return;
  }
  // This effect's own state changes only if the search returns it too.
  for (HudParticleEffect* effect : GetWidget().GetComponentsInChildren<HudParticleEffect>(true)) {
    effect->Play(false);
  }
}

void HudParticleEffect::Stop(bool withChildren) {
  if (!withChildren) {
    m_Playing = false;
    return;
  }
  for (HudParticleEffect* effect : GetWidget().GetComponentsInChildren<HudParticleEffect>(true)) {
    effect->Stop(false);
  }
}

void HudParticleEffect::RegisterComponentType() { relay_detail::RegisterRelay<HudParticleEffect>(kTypeName); }

}  // namespace sniper::level
