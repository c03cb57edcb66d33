/*
 * Looks up the progress store and the shared game components at each call and caches nothing, so a
 * result may be null early and valid later.
 */
#include "data/modules/ModuleLookup.h"

#include "core/GameManager.h"
#include "data/progress/GamePrefsDataModule.h"

namespace sniper::data {

// An unregistered preferences module also yields null.
PlayerDataCenter* FindProgressStore(const GameDataModule& self) {
  GamePrefsDataModule* prefs = FindDataModule<GamePrefsDataModule>(self);
  return prefs != nullptr ? prefs->Store() : nullptr;
}

const framework::DataTableManager* GameTables() { return core::GameManager::DataTable(); }

const framework::LocalizationManager* GameLocalization() { return core::GameManager::Localization(); }

}  // namespace sniper::data
