/*
 * Switches its whole object off whichever area index is prepared, and back on at reset.
 */
#include "level/props/AreaCloudEffect.h"

#include "engine/scene/GameObject.h"

namespace sniper::level {

void AreaCloudEffect::PrepareForArea(int /*areaIndex*/) { GetGameObject().SetActive(false); }

void AreaCloudEffect::ResetProp() { GetGameObject().SetActive(true); }

}  // namespace sniper::level
