#pragma once

#include <utility>

#include "core/events/types/PayloadRefs.h"
#include "framework/event/GameEventArgs.h"

// Aiming, the scope, shots and the battle screen.
// Create takes an object from the reference pool and sets every field; Clear, called when the
// bus returns it to the pool, restores only the fields listed for it.
namespace sniper::core {

// The battle screen was touched.
class AimStartEventArgs final : public framework::EventArgsOf<AimStartEventArgs> {
 public:
  static AimStartEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<AimStartEventArgs>();
    return e;
  }

  void Clear() override {}
};

// Pressed (false) and, 0.06 s of real time later, released (true).
class AimTouchEventArgs final : public framework::EventArgsOf<AimTouchEventArgs> {
 public:
  static AimTouchEventArgs* Create(bool released) {
    auto* e = framework::ReferencePool::Acquire<AimTouchEventArgs>();
    e->m_Released = released;
    return e;
  }

  bool GetReleased() const { return m_Released; }

  void Clear() override { m_Released = false; }

 private:
  bool m_Released = false;
};

// The aim was released: fire the shot.
class FireReleaseEventArgs final : public framework::EventArgsOf<FireReleaseEventArgs> {
 public:
  static FireReleaseEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<FireReleaseEventArgs>();
    return e;
  }

  void Clear() override {}
};

// The scope opened or closed.
class ScopeToggledEventArgs final : public framework::EventArgsOf<ScopeToggledEventArgs> {
 public:
  static ScopeToggledEventArgs* Create(bool open) {
    auto* e = framework::ReferencePool::Acquire<ScopeToggledEventArgs>();
    e->m_Open = open;
    return e;
  }

  bool GetOpen() const { return m_Open; }

  void Clear() override {}

 private:
  bool m_Open = false;
};

// A bullet was used.
class ShotFiredEventArgs final : public framework::EventArgsOf<ShotFiredEventArgs> {
 public:
  static ShotFiredEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<ShotFiredEventArgs>();
    return e;
  }

  void Clear() override {}
};

// The bullets left: refilled with the full magazine on a reload, else the count after a shot.
class BulletCountChangedEventArgs final : public framework::EventArgsOf<BulletCountChangedEventArgs> {
 public:
  static BulletCountChangedEventArgs* Create(int bulletCount, bool refilled) {
    auto* e = framework::ReferencePool::Acquire<BulletCountChangedEventArgs>();
    e->m_BulletCount = bulletCount;
    e->m_Refilled = refilled;
    return e;
  }

  int GetBulletCount() const { return m_BulletCount; }
  bool GetRefilled() const { return m_Refilled; }

  void Clear() override {}

 private:
  int m_BulletCount = 0;
  bool m_Refilled = false;
};

// The camera recoiled.
class RecoilEventArgs final : public framework::EventArgsOf<RecoilEventArgs> {
 public:
  static RecoilEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<RecoilEventArgs>();
    return e;
  }

  void Clear() override {}
};

// The kill camera started (true) or ended (false).
class KillCamStateEventArgs final : public framework::EventArgsOf<KillCamStateEventArgs> {
 public:
  static KillCamStateEventArgs* Create(bool started) {
    auto* e = framework::ReferencePool::Acquire<KillCamStateEventArgs>();
    e->m_Started = started;
    return e;
  }

  bool GetStarted() const { return m_Started; }

  void Clear() override {}

 private:
  bool m_Started = false;
};

// Ends the shot sequence; the return to the overview may wait for the battle screen, and the player
// may move on afterwards.
class ShotSequenceEndedEventArgs final : public framework::EventArgsOf<ShotSequenceEndedEventArgs> {
 public:
  static ShotSequenceEndedEventArgs* Create(bool waitForScreen, bool refocusPlayer) {
    auto* e = framework::ReferencePool::Acquire<ShotSequenceEndedEventArgs>();
    e->m_WaitForScreen = waitForScreen;
    e->m_RefocusPlayer = refocusPlayer;
    return e;
  }

  bool GetWaitForScreen() const { return m_WaitForScreen; }
  bool GetRefocusPlayer() const { return m_RefocusPlayer; }

  void Clear() override {}

 private:
  bool m_WaitForScreen = false;
  bool m_RefocusPlayer = false;
};

// The camera returns to the overview; the battle screen runs the action when its transition ends.
class OverviewTransitionEventArgs final : public framework::EventArgsOf<OverviewTransitionEventArgs> {
 public:
  static OverviewTransitionEventArgs* Create(EventAction onDone) {
    auto* e = framework::ReferencePool::Acquire<OverviewTransitionEventArgs>();
    e->m_OnDone = std::move(onDone);
    return e;
  }

  const EventAction& GetOnDone() const { return m_OnDone; }

  void Clear() override {}

 private:
  EventAction m_OnDone = nullptr;
};

// A battle-screen signal that nothing sends.
class BattleHudSignalEventArgs final : public framework::EventArgsOf<BattleHudSignalEventArgs> {
 public:
  static BattleHudSignalEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<BattleHudSignalEventArgs>();
    return e;
  }

  void Clear() override {}
};

// A battle-screen flag that nothing sends.
class BattleHudFlagEventArgs final : public framework::EventArgsOf<BattleHudFlagEventArgs> {
 public:
  static BattleHudFlagEventArgs* Create(bool flag) {
    auto* e = framework::ReferencePool::Acquire<BattleHudFlagEventArgs>();
    e->m_Flag = flag;
    return e;
  }

  bool GetFlag() const { return m_Flag; }

  void Clear() override { m_Flag = false; }

 private:
  bool m_Flag = false;
};

}  // namespace sniper::core
