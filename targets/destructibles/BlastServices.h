#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/events/types/PayloadRefs.h"
#include "core/ids/EntityTypeId.h"
#include "core/ids/SoundId.h"

namespace sniper::core {
class EntityShowData;
}
namespace sniper::data {
class IRegisteredTarget;
class TargetDataModule;
}  // namespace sniper::data

namespace sniper::targets::blast {

// What the destructible targets ask of the game when they break or go off. Each call without the
// service it needs (no bus, no data modules) logs one error and does nothing.

// Asks the level to show an effect entity with the auto-hiding particle logic; the request owns
// the show data from here on.
void ShowEffect(core::EntityTypeId effect, core::EntityShowData* showData, core::EntityShownCallback onShown = nullptr);
// An effect at a point, as blasts are shown.
void ShowEffectAt(core::EntityTypeId effect, const glm::vec3& position, const glm::quat& rotation);
void HideEntity(int serialId);
// Unattached: the entity may be gone by the time the sound plays.
void PlaySound(core::SoundId sound);
// Blast damage to every registered target but the source within the radius (negative: all).
void ApplyBlastDamage(const data::IRegisteredTarget& source, float radius, float damage);
data::TargetDataModule* TargetModule();
// The scene props of the running layout go off with the target (nothing when no level runs).
void DetonateSceneProps();

}  // namespace sniper::targets::blast
