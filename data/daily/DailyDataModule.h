#pragma once

#include <cstdint>
#include <functional>

#include "data/daily/ports/IDailyOutside.h"
#include "data/modules/GameDataModule.h"
#include "data/progress/ProgressWriterRegistry.h"

namespace sniper::core {
class GameTimerComponent;
}
namespace sniper::engine {
class WallClock;
}
namespace sniper::framework {
class GameEventArgs;
}

namespace sniper::data {

class GamePrefsDataModule;
class LevelDataModule;
class PlayerDataCenter;

// Base of the daily and menu bookkeeping modules: the shared ways out (screens and analytics
// through IDailyOutside, the injected wall clock, the game's timers and random draws) and the
// progress-store writer of a module.
class DailyDataModule : public GameDataModule {
 public:
  using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

  // Null restores the default outside (screens only).
  void SetOutside(IDailyOutside* outside) { m_Outside = outside != nullptr ? outside : &s_DefaultOutside; }
  // Null while the default outside stands in.
  const IDailyOutside* GetOutside() const { return m_Outside != &s_DefaultOutside ? m_Outside : nullptr; }
  // Tests: scripted draws; empty restores the game's random generator.
  void SetRandomSource(RandomRange source) { m_Random = std::move(source); }
  // Tests: a timer component other than the game manager's.
  void SetTimers(core::GameTimerComponent* timers) { m_Timers = timers; }

 protected:
  IDailyOutside& Outside() const { return *m_Outside; }
  // The injected clock, or the shared one of GameUtility when no clock was given.
  const engine::WallClock& Clock() const;
  // Unix time in whole seconds.
  double TimestampSeconds() const;
  // A draw in [minInclusive, maxExclusive); minInclusive when the range is empty or no generator exists.
  int DrawRange(int minInclusive, int maxExclusive) const;
  core::GameTimerComponent* Timers() const;

  GamePrefsDataModule* Prefs() const;
  PlayerDataCenter* Store() const;
  LevelDataModule* Levels() const;
  // 0 without a level module.
  double LevelCoinUnit() const;

  void FireEvent(framework::GameEventArgs* e);
  void SetWriter(ProgressWriterSlot slot, ProgressWriter writer) const;
  void RemoveWriter(ProgressWriterSlot slot) const;

 private:
  static IDailyOutside s_DefaultOutside;
  IDailyOutside* m_Outside = &s_DefaultOutside;
  RandomRange m_Random;
  core::GameTimerComponent* m_Timers = nullptr;
};

}  // namespace sniper::data
