/*
 * Gives the daily modules their shared access to clock, random numbers, timers, progress store and
 * sibling modules. Injected sources are preferred for the clock, random draws and timers, with the
 * game's own as the fallback. Lookups can come back null, so the helpers here that use a module or
 * the event bus check it first and carry on without it.
 */
#include "data/daily/DailyDataModule.h"

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/GamePrefsDataModule.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::data {

IDailyOutside DailyDataModule::s_DefaultOutside;

void IDailyOutside::OpenScreen(core::UIFormId form, std::any userData) {
  core::UIHelper::OpenForm(core::GameManager::UI(), form, std::move(userData));
}

const engine::WallClock& DailyDataModule::Clock() const {
  return Services().clock != nullptr ? *Services().clock : core::GameUtility::WallClock();
}

double DailyDataModule::TimestampSeconds() const { return static_cast<double>(Clock().UnixSeconds()); }

int DailyDataModule::DrawRange(int minInclusive, int maxExclusive) const {
  // An empty or reversed range gives its lower bound without a draw. Otherwise DrawRange(3, 6) can
  // give 3, 4 or 5, and with no random source at all it gives 3.
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  if (m_Random) {
    return m_Random(minInclusive, maxExclusive);
  }
  engine::Random* random = core::GameManager::Random();
  return random != nullptr ? random->Range(minInclusive, maxExclusive) : minInclusive;
}

core::GameTimerComponent* DailyDataModule::Timers() const {
  return m_Timers != nullptr ? m_Timers : core::GameManager::Timer();
}

GamePrefsDataModule* DailyDataModule::Prefs() const { return FindDataModule<GamePrefsDataModule>(*this); }

PlayerDataCenter* DailyDataModule::Store() const { return FindProgressStore(*this); }

LevelDataModule* DailyDataModule::Levels() const { return FindDataModule<LevelDataModule>(*this); }

double DailyDataModule::LevelCoinUnit() const {
  const LevelDataModule* levels = Levels();
  // Zero stands for a missing level module, so rewards computed from the unit come out as 0.
  return levels != nullptr ? levels->GetLevelCoinUnit() : 0.0;
}

// Takes over the pooled event: it goes to the bus or, without one, straight back to the pool.
// Callers must not touch it afterwards.
void DailyDataModule::FireEvent(framework::GameEventArgs* e) {
  if (Services().event != nullptr) {
    Services().event->Fire(this, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

// The writers set by the daily modules capture their module's this pointer. Each OnLoad that sets
// one therefore needs the matching RemoveWriter in OnUnload, or a later save would call into a
// module that is gone.
void DailyDataModule::SetWriter(ProgressWriterSlot slot, ProgressWriter writer) const {
  if (GamePrefsDataModule* prefs = Prefs()) {
    prefs->Writers().Set(slot, std::move(writer));
  }
}

void DailyDataModule::RemoveWriter(ProgressWriterSlot slot) const {
  if (GamePrefsDataModule* prefs = Prefs()) {
    prefs->Writers().Remove(slot);
  }
}

}  // namespace sniper::data
