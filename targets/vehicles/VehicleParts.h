#pragma once

#include "engine/scene/Handle.h"

namespace sniper::data {
class LevelDataModule;
}
namespace sniper::engine {
class Animator;
class GameObject;
class Random;
}  // namespace sniper::engine

// Small steps the vehicles share.
namespace sniper::targets::vehicle {

// The level data module of the game manager, or none.
data::LevelDataModule* LevelModule();
// The scope is opening in the running level.
bool IsScopeOpening();
// The engine's generator, or one of the vehicles' own when the game has none.
engine::Random& Rng();
void SetActive(const engine::ObjectHandle& object, bool active);
// Sets the flag when the animator has it (a model without a controller just drives).
void SetAnimatorBool(engine::Animator* animator, const char* name, bool value);
void SetAnimatorSpeed(engine::Animator* animator, float speed);
void SetAnimatorEnabled(engine::Animator* animator, bool enabled);

}  // namespace sniper::targets::vehicle
