/*
 * Holds one table that pairs the id of each listed event class with its class name, and turns an
 * id back into that name for tracing. A macro fills the table from the class names, so id and text
 * come from the same token. GameEventName searches the table through AllGameEvents.
 */
#include "core/events/GameEventNames.h"

#include <array>

#include "core/events/GameEvents.h"

namespace sniper::core {
namespace {

template <typename T>
GameEventInfo Info(const char* name) {
  return GameEventInfo{T::EventId(), name};
}

// The # operator turns the argument into a string literal, which lives as long as the program, so
// the table can hold bare pointers. For example, RecoilEventArgs gives its EventId() and
// "RecoilEventArgs".
#define SNIPER_EVENT_INFO(T) Info<T>(#T)

}  // namespace

std::span<const GameEventInfo> AllGameEvents() {
  // Built on the first call and static, so the returned span stays valid. The size must match the
  // list: a surplus entry does not compile, while a missing one leaves a trailing element with id
  // 0 and a null name.
  static const std::array<GameEventInfo, 43> s_All{{
      SNIPER_EVENT_INFO(StartLevelRequestEventArgs),
      SNIPER_EVENT_INFO(SceneLoadedEventArgs),
      SNIPER_EVENT_INFO(LevelStateChangedEventArgs),
      SNIPER_EVENT_INFO(SpawnTargetEventArgs),
      SNIPER_EVENT_INFO(ShowEntityRequestEventArgs),
      SNIPER_EVENT_INFO(HideEntityRequestEventArgs),
      SNIPER_EVENT_INFO(TargetGoneEventArgs),
      SNIPER_EVENT_INFO(AreaChangedEventArgs),
      SNIPER_EVENT_INFO(AreaReadyEventArgs),
      SNIPER_EVENT_INFO(PlayerMoveRequestEventArgs),
      SNIPER_EVENT_INFO(AimStartEventArgs),
      SNIPER_EVENT_INFO(AimTouchEventArgs),
      SNIPER_EVENT_INFO(FireReleaseEventArgs),
      SNIPER_EVENT_INFO(ScopeToggledEventArgs),
      SNIPER_EVENT_INFO(ShotFiredEventArgs),
      SNIPER_EVENT_INFO(BulletCountChangedEventArgs),
      SNIPER_EVENT_INFO(RecoilEventArgs),
      SNIPER_EVENT_INFO(KillCamStateEventArgs),
      SNIPER_EVENT_INFO(ShotSequenceEndedEventArgs),
      SNIPER_EVENT_INFO(OverviewTransitionEventArgs),
      SNIPER_EVENT_INFO(KillReportEventArgs),
      SNIPER_EVENT_INFO(EnemyFireEventArgs),
      SNIPER_EVENT_INFO(CoinBoxHitEventArgs),
      SNIPER_EVENT_INFO(LevelFinishedEventArgs),
      SNIPER_EVENT_INFO(NextLevelRequestEventArgs),
      SNIPER_EVENT_INFO(LevelLeaveEventArgs),
      SNIPER_EVENT_INFO(BattleHudSignalEventArgs),
      SNIPER_EVENT_INFO(BattleHudFlagEventArgs),
      SNIPER_EVENT_INFO(CoinAmountChangedEventArgs),
      SNIPER_EVENT_INFO(CoinsRefreshEventArgs),
      SNIPER_EVENT_INFO(CoinsAddedEventArgs),
      SNIPER_EVENT_INFO(CoinFlyEventArgs),
      SNIPER_EVENT_INFO(CoinBarFlagEventArgs),
      SNIPER_EVENT_INFO(ShowToastEventArgs),
      SNIPER_EVENT_INFO(ClearToastsEventArgs),
      SNIPER_EVENT_INFO(NoticeDotChangedEventArgs),
      SNIPER_EVENT_INFO(ItemUnlockedEventArgs),
      SNIPER_EVENT_INFO(TaskListChangedEventArgs),
      SNIPER_EVENT_INFO(TaskRewardClaimedEventArgs),
      SNIPER_EVENT_INFO(OnlineBoxClosedEventArgs),
      SNIPER_EVENT_INFO(OnlineBoxClaimedEventArgs),
      SNIPER_EVENT_INFO(AirdropReadyEventArgs),
      SNIPER_EVENT_INFO(GunAssembleEventArgs),
  }};
  return s_All;
}

#undef SNIPER_EVENT_INFO

std::string GameEventName(int eventId) {
  // A linear scan, so the first entry with the id wins and an unlisted id costs a pass over the
  // whole table.
  for (const GameEventInfo& info : AllGameEvents()) {
    if (info.id == eventId) {
      return info.name;
    }
  }
  return std::to_string(eventId);
}

}  // namespace sniper::core
