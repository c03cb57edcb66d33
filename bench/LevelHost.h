#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/types/LevelState.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/input/PointerEvent.h"
#include "engine/time/WallClock.h"

namespace sniper::bench {

// A fresh data folder of its own for one benchmark run, removed afterwards.
class BenchDataDir {
 public:
  explicit BenchDataDir(const std::string& name)
      : m_Path(std::filesystem::temp_directory_path() / ("sniper-bench-" + name + "-" + std::to_string(getpid()))) {
    Reset();
  }
  ~BenchDataDir() { std::filesystem::remove_all(m_Path); }
  BenchDataDir(const BenchDataDir&) = delete;
  BenchDataDir& operator=(const BenchDataDir&) = delete;

  void Reset() {
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
  }
  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

inline app::GameHostConfig LevelConfig(const std::filesystem::path& dataDir, int level) {
  app::GameHostConfig config;
  config.assetsDir = std::filesystem::path(SNIPER_SOURCE_DIR) / "assets";
  config.dataDir = dataDir;
  config.startLevel = level;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  return config;
}

inline bool InLevelState(core::LevelState state) {
  data::DataComponent* modules = core::GameManager::DataModules();
  auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  return levels != nullptr && levels->GetCurrentState() == state;
}

// Boots into the level and holds the scope open on it with the finger down, aiming: the steady
// state of play. False when it does not get there.
inline bool HoldScopeOpen(app::GameHost& host, int width, int height) {
  if (!host.Boot()) {
    return false;
  }
  const auto settle = [&host](int frames) {
    for (int i = 0; i < frames; ++i) {
      host.Step();
    }
  };
  // A player who has done the first battle's guidance: its hint holds the first press.
  if (!host.RunUntil(
          [] {
            data::DataComponent* modules = core::GameManager::DataModules();
            auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
            return levels != nullptr && levels->IsLevelRunning();
          },
          1200)) {
    return false;
  }
  core::GameManager::DataModules()->TryGetData<data::GuidanceDataModule>()->SetGuidanceStage(
      data::TutorialStep::Finish);
  // The start camera's flight, then the press that opens the scope, then the zoom.
  if (!host.RunUntil([] { return InLevelState(core::LevelState::WaitingOpenScope); }, 1200)) {
    return false;
  }
  settle(300);
  engine::input::PointerEvent press;
  press.frame = host.FrameCount();
  press.phase = engine::input::PointerPhase::Down;
  press.position = {static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f};
  host.Components().input.Feed(press);
  if (!host.RunUntil([] { return InLevelState(core::LevelState::Normal); }, 600)) {
    return false;
  }
  settle(60);
  return InLevelState(core::LevelState::Normal);
}

}  // namespace sniper::bench
