/*
 * Null-tolerant helpers the vehicles call instead of checking for themselves. The lookups go
 * through the game manager at each call, and a missing module, object or animator makes the call
 * do nothing or return a fallback.
 */
#include "targets/vehicles/VehicleParts.h"

#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace sniper::targets::vehicle {

data::LevelDataModule* LevelModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

bool IsScopeOpening() {
  const data::LevelDataModule* level = LevelModule();
  return level != nullptr && level->IsOpeningScope();
}

// The fallback is a function-local static seeded with 13, so its sequence runs on between calls.
// The manager is asked first each time, so its generator takes over as soon as there is one.
engine::Random& Rng() {
  static engine::Random own{13};
  engine::Random* shared = core::GameManager::Random();
  return shared != nullptr ? *shared : own;
}

void SetActive(const engine::ObjectHandle& object, bool active) {
  if (engine::GameObject* found = object.Get()) {
    found->SetActive(active);
  }
}

void SetAnimatorBool(engine::Animator* animator, const char* name, bool value) {
  if (animator != nullptr && animator->HasParameter(name)) {
    animator->SetBool(name, value);
  }
}

void SetAnimatorSpeed(engine::Animator* animator, float speed) {
  if (animator != nullptr) {
    animator->SetSpeed(speed);
  }
}

void SetAnimatorEnabled(engine::Animator* animator, bool enabled) {
  if (animator != nullptr) {
    animator->SetEnabled(enabled);
  }
}

}  // namespace sniper::targets::vehicle
