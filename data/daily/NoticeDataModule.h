#pragma once

#include <map>
#include <memory>

#include "core/events/types/NoticeKind.h"
#include "data/daily/DailyDataModule.h"

namespace sniper::core {
class GameTimer;
}

namespace sniper::data {

// The home menu's notice dots: recomputed on a looping game-time timer while the main menu runs
// and published as notice-dot events on every tick.
class NoticeDataModule final : public DailyDataModule {
 public:
  static constexpr float kFirstRefreshDelaySeconds = 1.0f;
  static constexpr float kRefreshDelaySeconds = 3.0f;

  // The menu procedure on every entry to the main menu; leaving the menu cancels all timers.
  void ScheduleNoticeRefresh();
  void RefreshNoticeFlags();
  void PublishNoticeFlags();
  void OnNoticeTimer();

  bool GetFlag(core::NoticeKind kind) const;
  int GetRefreshCount() const { return m_RefreshCount; }

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  void InitNoticeFlags();

  int m_RefreshCount = 0;
  std::map<core::NoticeKind, bool> m_Flags;
  std::shared_ptr<core::GameTimer> m_Timer;
};

}  // namespace sniper::data
