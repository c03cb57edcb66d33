#pragma once

#include <string>
#include <utility>

#include "core/events/types/ItemKind.h"
#include "core/events/types/NoticeKind.h"
#include "framework/event/GameEventArgs.h"

// Menus: toasts, notice dots, unlocks, tasks, online boxes and the air drop.
// Create takes an object from the reference pool and sets every field; Clear, called when the
// bus returns it to the pool, restores only the fields listed for it.
namespace sniper::core {

// Shows a toast; an empty text is ignored by the toast screen.
class ShowToastEventArgs final : public framework::EventArgsOf<ShowToastEventArgs> {
 public:
  static ShowToastEventArgs* Create(std::string text, float durationSeconds, float verticalPosition) {
    auto* e = framework::ReferencePool::Acquire<ShowToastEventArgs>();
    e->m_Text = std::move(text);
    e->m_DurationSeconds = durationSeconds;
    e->m_VerticalPosition = verticalPosition;
    return e;
  }

  const std::string& GetText() const { return m_Text; }
  float GetDurationSeconds() const { return m_DurationSeconds; }
  float GetVerticalPosition() const { return m_VerticalPosition; }

  void Clear() override {
    m_Text.clear();
    m_DurationSeconds = 0.0f;
    m_VerticalPosition = 0.0f;
  }

 private:
  std::string m_Text;
  float m_DurationSeconds = 0.0f;
  float m_VerticalPosition = 0.0f;
};

// Drops every toast.
class ClearToastsEventArgs final : public framework::EventArgsOf<ClearToastsEventArgs> {
 public:
  static ClearToastsEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<ClearToastsEventArgs>();
    return e;
  }

  void Clear() override {}
};

// Shows or hides one of the home menu's red dots.
class NoticeDotChangedEventArgs final : public framework::EventArgsOf<NoticeDotChangedEventArgs> {
 public:
  static NoticeDotChangedEventArgs* Create(bool show, NoticeKind category) {
    auto* e = framework::ReferencePool::Acquire<NoticeDotChangedEventArgs>();
    e->m_Show = show;
    e->m_Category = category;
    return e;
  }

  bool GetShow() const { return m_Show; }
  NoticeKind GetCategory() const { return m_Category; }

  void Clear() override {
    m_Show = false;
    m_Category = NoticeKind::Null;
  }

 private:
  bool m_Show = false;
  NoticeKind m_Category = NoticeKind::Null;
};

// An item was selected (flag false) or unlocked (flag true).
class ItemUnlockedEventArgs final : public framework::EventArgsOf<ItemUnlockedEventArgs> {
 public:
  static ItemUnlockedEventArgs* Create(int itemId, ItemKind kind, bool flag) {
    auto* e = framework::ReferencePool::Acquire<ItemUnlockedEventArgs>();
    e->m_ItemId = itemId;
    e->m_Kind = kind;
    e->m_Flag = flag;
    return e;
  }

  int GetItemId() const { return m_ItemId; }
  ItemKind GetKind() const { return m_Kind; }
  bool GetFlag() const { return m_Flag; }

  void Clear() override {
    m_ItemId = 0;
    m_Kind = ItemKind::Gun;
    m_Flag = false;
  }

 private:
  int m_ItemId = 0;
  ItemKind m_Kind = ItemKind::Gun;
  bool m_Flag = false;
};

// The task list changed.
class TaskListChangedEventArgs final : public framework::EventArgsOf<TaskListChangedEventArgs> {
 public:
  static TaskListChangedEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<TaskListChangedEventArgs>();
    return e;
  }

  void Clear() override {}
};

// A task reward was claimed. The icon is the sprite's asset name.
class TaskRewardClaimedEventArgs final : public framework::EventArgsOf<TaskRewardClaimedEventArgs> {
 public:
  static TaskRewardClaimedEventArgs* Create(int amount, bool diamonds, std::string icon, int taskId) {
    auto* e = framework::ReferencePool::Acquire<TaskRewardClaimedEventArgs>();
    e->m_Amount = amount;
    e->m_Diamonds = diamonds;
    e->m_Icon = std::move(icon);
    e->m_TaskId = taskId;
    return e;
  }

  int GetAmount() const { return m_Amount; }
  bool GetDiamonds() const { return m_Diamonds; }
  const std::string& GetIcon() const { return m_Icon; }
  int GetTaskId() const { return m_TaskId; }

  void Clear() override {
    m_Amount = 0;
    m_Diamonds = false;
    m_TaskId = 0;
  }

 private:
  int m_Amount = 0;
  bool m_Diamonds = false;
  std::string m_Icon;
  int m_TaskId = 0;
};

// The online-box reward screen closed.
class OnlineBoxClosedEventArgs final : public framework::EventArgsOf<OnlineBoxClosedEventArgs> {
 public:
  static OnlineBoxClosedEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<OnlineBoxClosedEventArgs>();
    return e;
  }

  void Clear() override {}
};

// An online box was claimed.
class OnlineBoxClaimedEventArgs final : public framework::EventArgsOf<OnlineBoxClaimedEventArgs> {
 public:
  static OnlineBoxClaimedEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<OnlineBoxClaimedEventArgs>();
    return e;
  }

  void Clear() override {}
};

// An air drop is ready.
class AirdropReadyEventArgs final : public framework::EventArgsOf<AirdropReadyEventArgs> {
 public:
  static AirdropReadyEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<AirdropReadyEventArgs>();
    return e;
  }

  void Clear() override {}
};

}  // namespace sniper::core
