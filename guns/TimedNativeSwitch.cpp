/*
 * Keeps a native feature switched on for a time, calling the native side only when m_IsOn changes.
 */
#include "guns/TimedNativeSwitch.h"

#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameUtility.h"
#include "engine/native/INativeRuntime.h"

namespace sniper::guns {

TimedNativeSwitch::TimedNativeSwitch(core::GameTimerComponent& timers, engine::native::INativeRuntime& phone)
    : m_Timers(timers), m_Phone(phone) {}

// The timer's callback captures this, so it must not fire after destruction.
TimedNativeSwitch::~TimedNativeSwitch() { core::GameUtility::CancelTimer(m_Pending); }

// A repeated call restarts the time instead of adding to it: 2 seconds, then 3 more asked for
// after 1, ends 4 seconds from the start, with a single on call.
void TimedNativeSwitch::SwitchOnFor(float seconds) {
  core::GameUtility::CancelTimer(m_Pending);
  if (!m_IsOn) {
    m_Phone.Call(kClassName, kMethodName, {true});
    m_IsOn = true;
  }
  m_Pending = m_Timers.AddTimer(seconds, [this] { OnTimer(); }, nullptr, false, false, m_Life.Watch());
}

void TimedNativeSwitch::SwitchOff() {
  core::GameUtility::CancelTimer(m_Pending);
  m_Pending.reset();
  if (m_IsOn) {
    m_Phone.Call(kClassName, kMethodName, {false});
    m_IsOn = false;
  }
}

// A finished timer can still be held in m_Pending, so the pointer alone does not tell.
bool TimedNativeSwitch::HasPendingTimer() const { return m_Pending != nullptr && !m_Pending->IsDone(); }

}  // namespace sniper::guns
