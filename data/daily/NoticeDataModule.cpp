/*
 * Holds one flag per notice kind and announces them all from a looping timer. Each tick recomputes
 * the flags if the menu procedure is current, then publishes the map and counts the tick. OnLoad
 * has to fill the map first, since publishing walks only the kinds it contains.
 */
#include "data/daily/NoticeDataModule.h"

#include "core/events/MenuEvents.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "data/daily/SignInDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/modules/ModuleLookup.h"

namespace sniper::data {

void NoticeDataModule::OnLoad() { InitNoticeFlags(); }

void NoticeDataModule::OnUnload() {
  // The timer's callback captures this, so it must not outlive the module.
  if (m_Timer != nullptr) {
    m_Timer->Cancel();
    m_Timer.reset();
  }
}

void NoticeDataModule::InitNoticeFlags() {
  // A repeated load keeps the flags already computed.
  if (!m_Flags.empty()) {
    return;
  }
  for (const auto& entry : core::AllNoticeKinds()) {
    m_Flags[entry.value] = false;
  }
}

bool NoticeDataModule::GetFlag(core::NoticeKind kind) const {
  const auto it = m_Flags.find(kind);
  return it != m_Flags.end() && it->second;
}

void NoticeDataModule::ScheduleNoticeRefresh() {
  core::GameTimerComponent* timers = Timers();
  if (timers == nullptr) {
    core::GameLog::Error("NoticeDataModule: no timer component; the notice dots are not refreshed");
    return;
  }
  // A second entry without the menu's cancel in between must not leave two loops running.
  if (m_Timer != nullptr && !m_Timer->IsDone()) {
    m_Timer->Cancel();
  }
  // The delay is picked when the loop is created: 1 second while no tick has been counted, 3
  // seconds after that. A tick does not reschedule, so the first loop is not switched to 3 seconds
  // here.
  const float delay = m_RefreshCount == 0 ? kFirstRefreshDelaySeconds : kRefreshDelaySeconds;
  m_Timer = timers->AddTimer(delay, [this] { OnNoticeTimer(); }, nullptr, true, false);
}

void NoticeDataModule::OnNoticeTimer() {
  if (Outside().IsMenuProcedureCurrent()) {
    RefreshNoticeFlags();
  }
  // Outside the menu the last known flags are still sent.
  PublishNoticeFlags();
  ++m_RefreshCount;
}

void NoticeDataModule::RefreshNoticeFlags() {
  const TaskDataModule* tasks = FindDataModule<TaskDataModule>(*this);
  SignInDataModule* signIn = FindDataModule<SignInDataModule>(*this);
  // A module that is not found counts as nothing to notice, so its dot goes off.
  m_Flags[core::NoticeKind::DailyMissionEnum] = tasks != nullptr && tasks->HasClaimableTask();
  m_Flags[core::NoticeKind::SignInEnum] = signIn != nullptr && !signIn->IsSignedToday();
  m_Flags[core::NoticeKind::GunShopEnum] = Outside().HasUnlockableGun();
}

void NoticeDataModule::PublishNoticeFlags() {
  for (const auto& [kind, flag] : m_Flags) {
    FireEvent(core::NoticeDotChangedEventArgs::Create(flag, kind));
  }
}

}  // namespace sniper::data
