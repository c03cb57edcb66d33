#pragma once

#include <filesystem>
#include <memory>

#include "app/GameHost.h"
#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"

// What the whole-game scenarios share.
namespace sniper::scenarios {

// The running game's progress store, or none before its modules have loaded.
inline data::PlayerDataCenter* ProgressStore() {
  data::DataComponent* modules = core::GameManager::DataModules();
  auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  return levels != nullptr ? data::FindProgressStore(*levels) : nullptr;
}

// The game on the shipped content and a data folder, on a clock that stands still; startLevel 0
// stays in the menu.
inline std::unique_ptr<app::GameHost> MakeHost(const std::filesystem::path& dataDir, int startLevel) {
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = dataDir;
  config.startLevel = startLevel;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  return std::make_unique<app::GameHost>(config);
}

}  // namespace sniper::scenarios
