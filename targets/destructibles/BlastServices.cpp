/*
 * Turns what a breaking target wants into events on the game's bus or calls on its data modules.
 * Effects and hiding go out as requests through Fire, while blast damage and scene props go
 * straight to the target and level modules. Nothing is cached: the bus and modules are looked up
 * at each call.
 */
#include "targets/destructibles/BlastServices.h"

#include <typeinfo>

#include "core/GameManager.h"
#include "core/entity/TargetShowData.h"
#include "core/events/EntityEvents.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"
#include "targets/effects/AutoHideParticleEntity.h"

namespace sniper::targets::blast {

namespace {

// The event belongs to the bus once fired; with no bus it goes back to the pool here.
bool Fire(framework::GameEventArgs* e) {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    core::GameLog::Error("Destructible target: no event bus for event {}", e->GetId());
    framework::ReferencePool::Release(e);
    return false;
  }
  bus->Fire(nullptr, e);
  return true;
}

}  // namespace

void ShowEffect(core::EntityTypeId effect, core::EntityShowData* showData, core::EntityShownCallback onShown) {
  auto* request = core::ShowEntityRequestEventArgs::Create(static_cast<int>(effect), &typeid(AutoHideParticleEntity),
                                                            std::move(onShown), showData);
  // Without a bus no subscriber can take over the show data, so it is released here, and Fire then
  // releases the request. This has to come before Fire, because the caller has given up the
  // pointer.
  if (core::GameManager::Event() == nullptr && showData != nullptr) {
    framework::ReferencePool::Release(showData);
  }
  Fire(request);
}

void ShowEffectAt(core::EntityTypeId effect, const glm::vec3& position, const glm::quat& rotation) {
  ShowEffect(effect, core::TargetShowData::CreateByType(effect, core::SoundId::None, position, rotation));
}

void HideEntity(int serialId) { Fire(core::HideEntityRequestEventArgs::Create(serialId, false)); }

void PlaySound(core::SoundId sound) { core::SoundHelper::PlaySoundOnEntity(core::GameManager::Sound(), sound); }

data::TargetDataModule* TargetModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::TargetDataModule>() : nullptr;
}

void ApplyBlastDamage(const data::IRegisteredTarget& source, float radius, float damage) {
  data::TargetDataModule* targets = TargetModule();
  if (targets == nullptr) {
    // Only the damage is lost; the caller carries on with the rest of its destruction.
    core::GameLog::Error("Destructible target: no target data module; the blast hurts nobody");
    return;
  }
  targets->ApplyBlastDamage(source, radius, damage);
}

void DetonateSceneProps() {
  data::DataComponent* modules = core::GameManager::DataModules();
  // A missing module is passed over silently, since props are an extra to the target's own
  // destruction.
  if (data::LevelDataModule* level = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr) {
    level->DetonateSceneProps();
  }
}

}  // namespace sniper::targets::blast
