#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"

namespace sniper::data {

// Every data module class of the game by its class name (without namespace), in load order:
// the preferences module first, since it creates the progress store that most modules read while
// loading; scenes before levels; unlocks and player records before the gun loadouts.
std::span<const std::string_view> DataModuleLoadOrder();

// Registers the data modules of this layer. Modules of the layers above (targets, guns) are
// registered by the composition root into the same factory.
void RegisterDataModuleClasses(DataClassFactory& factory);

// The configured module list: every class the factory knows, in DataModuleLoadOrder. A class
// the catalogue does not list goes last, with one warning.
std::vector<DataItem> GameDataItems(const DataClassFactory& factory);

}  // namespace sniper::data
