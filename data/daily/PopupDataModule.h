#pragma once

#include <deque>

#include "data/daily/DailyDataModule.h"
#include "data/daily/PopupKind.h"

namespace sniper::data {

// The screens that pop up by themselves in the main menu after a level: at most one is queued
// per level exit and one is shown per home-menu opening. In memory only.
class PopupDataModule final : public DailyDataModule {
 public:
  // The level procedure when a level is exited (not on the way to the next level).
  void QueueMenuPopup();
  // The head, removed; "NULL" for an empty queue.
  PopupKind TakeNextPopup();
  // Replaces the head; an empty queue gets the kind.
  void PushPopupFront(PopupKind kind);
  void ShowNextPopup();
  void ShowPopupNow(PopupKind kind);
  void OpenPopup(PopupKind kind);

  const std::deque<PopupKind>& GetQueue() const { return m_Queue; }

 private:
  std::deque<PopupKind> m_Queue;
};

}  // namespace sniper::data
