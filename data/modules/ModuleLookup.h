#pragma once

#include "data/modules/DataComponent.h"
#include "data/modules/GameDataModule.h"

namespace sniper::framework {
class DataTableManager;
class LocalizationManager;
}  // namespace sniper::framework

namespace sniper::data {

class PlayerDataCenter;

// Another module of the same registry, or null when the module is not registered.
template <typename T>
T* FindDataModule(const GameDataModule& self) {
  DataComponent* component = self.Services().dataModules;
  return component != nullptr ? component->TryGetData<T>() : nullptr;
}

// The progress store of the preferences module; null before that module has loaded.
PlayerDataCenter* FindProgressStore(const GameDataModule& self);

// The game's table and text components, reached through the game manager like every component.
const framework::DataTableManager* GameTables();
const framework::LocalizationManager* GameLocalization();

}  // namespace sniper::data
