#pragma once

#include <optional>

#include "core/events/types/LevelResult.h"
#include "core/events/types/LevelState.h"
#include "core/events/types/PayloadRefs.h"
#include "framework/event/GameEventArgs.h"

// Level flow: starting, loading, state changes, areas and leaving a level.
// Create takes an object from the reference pool and sets every field; Clear, called when the
// bus returns it to the pool, restores only the fields listed for it.
namespace sniper::core {

// A level was started; the menu changes to scene loading.
class StartLevelRequestEventArgs final : public framework::EventArgsOf<StartLevelRequestEventArgs> {
 public:
  static StartLevelRequestEventArgs* Create(const data::LevelInfo* level) {
    auto* e = framework::ReferencePool::Acquire<StartLevelRequestEventArgs>();
    e->m_Level = level;
    return e;
  }

  const data::LevelInfo* GetLevel() const { return m_Level; }

  void Clear() override { m_Level = nullptr; }

 private:
  const data::LevelInfo* m_Level = nullptr;
};

// The level scene has loaded.
class SceneLoadedEventArgs final : public framework::EventArgsOf<SceneLoadedEventArgs> {
 public:
  static SceneLoadedEventArgs* Create(int sceneId) {
    auto* e = framework::ReferencePool::Acquire<SceneLoadedEventArgs>();
    e->m_SceneId = sceneId;
    return e;
  }

  int GetSceneId() const { return m_SceneId; }

  void Clear() override { m_SceneId = -1; }

 private:
  int m_SceneId = -1;
};

// Fired on every change of the level state.
class LevelStateChangedEventArgs final : public framework::EventArgsOf<LevelStateChangedEventArgs> {
 public:
  static LevelStateChangedEventArgs* Create(const data::LevelInfo* level, LevelState oldState,
                                            LevelState newState) {
    auto* e = framework::ReferencePool::Acquire<LevelStateChangedEventArgs>();
    e->m_Level = level;
    e->m_OldState = oldState;
    e->m_NewState = newState;
    return e;
  }

  const data::LevelInfo* GetLevel() const { return m_Level; }
  LevelState GetOldState() const { return m_OldState; }
  LevelState GetNewState() const { return m_NewState; }

  void Clear() override {
    m_Level = nullptr;
    m_OldState = LevelState::None;
    m_NewState = LevelState::None;
  }

 private:
  const data::LevelInfo* m_Level = nullptr;
  LevelState m_OldState = LevelState::None;
  LevelState m_NewState = LevelState::None;
};

// The level moved on to its next area.
class AreaChangedEventArgs final : public framework::EventArgsOf<AreaChangedEventArgs> {
 public:
  static AreaChangedEventArgs* Create(int areaIndex) {
    auto* e = framework::ReferencePool::Acquire<AreaChangedEventArgs>();
    e->m_AreaIndex = areaIndex;
    return e;
  }

  int GetAreaIndex() const { return m_AreaIndex; }

  void Clear() override { m_AreaIndex = -1; }

 private:
  int m_AreaIndex = -1;
};

// The player (or the player's helicopter) arrived at the area's spot.
class AreaReadyEventArgs final : public framework::EventArgsOf<AreaReadyEventArgs> {
 public:
  static AreaReadyEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<AreaReadyEventArgs>();
    return e;
  }

  void Clear() override {}
};

// The player moves on to the next spot.
class PlayerMoveRequestEventArgs final : public framework::EventArgsOf<PlayerMoveRequestEventArgs> {
 public:
  static PlayerMoveRequestEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<PlayerMoveRequestEventArgs>();
    return e;
  }

  void Clear() override {}
};

// The outcome of a level attempt. The "Fail" senders attach the integer 0 as user data, which no
// handler reads.
class LevelFinishedEventArgs final : public framework::EventArgsOf<LevelFinishedEventArgs> {
 public:
  static LevelFinishedEventArgs* Create(LevelResult result, std::optional<int> userData) {
    auto* e = framework::ReferencePool::Acquire<LevelFinishedEventArgs>();
    e->m_Result = result;
    e->m_UserData = userData;
    return e;
  }

  LevelResult GetResult() const { return m_Result; }
  std::optional<int> GetUserData() const { return m_UserData; }

  void Clear() override { m_Result = LevelResult::Fail; }

 private:
  LevelResult m_Result = LevelResult::Fail;
  std::optional<int> m_UserData;
};

// The result screen goes on to the next level. The only event fired immediately (FireNow).
class NextLevelRequestEventArgs final : public framework::EventArgsOf<NextLevelRequestEventArgs> {
 public:
  static NextLevelRequestEventArgs* Create(bool goOn) {
    auto* e = framework::ReferencePool::Acquire<NextLevelRequestEventArgs>();
    e->m_GoOn = goOn;
    return e;
  }

  bool GetGoOn() const { return m_GoOn; }

  void Clear() override {}

 private:
  bool m_GoOn = false;
};

// Asks the result screen to go on (proceed) or stay open.
class LevelLeaveEventArgs final : public framework::EventArgsOf<LevelLeaveEventArgs> {
 public:
  static LevelLeaveEventArgs* Create(bool proceed, bool isNextLevel) {
    auto* e = framework::ReferencePool::Acquire<LevelLeaveEventArgs>();
    e->m_Proceed = proceed;
    e->m_IsNextLevel = isNextLevel;
    return e;
  }

  bool IsNextLevel() const { return m_IsNextLevel; }
  bool GetProceed() const { return m_Proceed; }

  void Clear() override {
    m_IsNextLevel = false;
    m_Proceed = false;
  }

 private:
  bool m_IsNextLevel = false;
  bool m_Proceed = false;
};

}  // namespace sniper::core
