/*
 * Runs one owner's states: the constructor takes them over and initialises them, Start enters the
 * first, and ChangeState, usually called from a state's own callbacks, moves between them. Update
 * forwards the frame to the current state. Shutdown, also run by the destructor, ends the machine
 * for good.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"
#include "framework/fsm/FsmBase.h"
#include "framework/fsm/FsmState.h"

namespace sniper::framework {

// A state machine of one owner. A change takes effect at once: the old state's leave, then the
// new state's enter, inside the ChangeState call (also to the current state, and from inside an
// update; the caller returns right after it).
template <typename TOwner>
class Fsm final : public FsmBase {
 public:
  using State = FsmState<TOwner>;

  Fsm(std::string name, TOwner* owner, std::vector<std::unique_ptr<State>> states)
      : FsmBase(std::move(name), typeid(TOwner)), m_Owner(owner), m_States(std::move(states)) {
    for (size_t i = 0; i < m_States.size(); ++i) {
      SNIPER_ASSERT(m_States[i] != nullptr, "a state machine's states are not null");
      for (size_t j = 0; j < i; ++j) {
        // GetState looks states up by exact class, so a second state of the same class could not
        // be reached.
        SNIPER_ASSERT(typeid(*m_States[j]) != typeid(*m_States[i]), "a state machine has one state per class");
      }
    }
    // A separate loop, so that every state has passed the checks before the first OnInit sees the
    // machine.
    for (auto& state : m_States) {
      state->OnInit(*this);
    }
  }
  ~Fsm() override { Shutdown(); }

  TOwner* Owner() const { return m_Owner; }
  State* CurrentState() const { return m_Current; }
  const char* CurrentStateName() const override { return m_Current != nullptr ? typeid(*m_Current).name() : ""; }
  int StateCount() const override { return static_cast<int>(m_States.size()); }

  // Matches the exact class, unlike IsCurrent: asking for a base class of a held state gives null.
  template <typename T>
  T* GetState() const {
    for (const auto& state : m_States) {
      if (typeid(*state) == typeid(T)) {
        return static_cast<T*>(state.get());
      }
    }
    return nullptr;
  }
  template <typename T>
  bool HasState() const {
    return GetState<T>() != nullptr;
  }
  // Is the current state a T or a kind of T?
  template <typename T>
  bool IsCurrent() const {
    return dynamic_cast<const T*>(m_Current) != nullptr;
  }

  template <typename T>
  bool Start() {
    if (m_IsDestroyed || m_IsRunning) {
      engine::log::Error("Fsm '{}': start of a machine that is {}", m_Name, m_IsDestroyed ? "destroyed" : "running");
      return false;
    }
    State* state = GetState<T>();
    if (state == nullptr) {
      engine::log::Error("Fsm '{}': start in state {} that it does not have", m_Name, typeid(T).name());
      return false;
    }
    // Set before Enter so that the state's OnEnter may already call ChangeState.
    m_IsRunning = true;
    Enter(state);
    return true;
  }

  template <typename T>
  bool ChangeState() {
    if (!m_IsRunning) {
      engine::log::Error("Fsm '{}': change to {} while not running", m_Name, typeid(T).name());
      return false;
    }
    // The target is looked up before anything is left, so a refused change keeps the current state
    // and its time.
    State* state = GetState<T>();
    if (state == nullptr) {
      engine::log::Error("Fsm '{}': change to state {} that it does not have", m_Name, typeid(T).name());
      return false;
    }
    m_Current->OnLeave(*this, false);
    Enter(state);
    return true;
  }

  void Update(float elapsedSeconds, float realElapsedSeconds) override {
    if (!m_IsRunning || m_Current == nullptr) {
      return;
    }
    // Time is added first, so a state whose first update brings 0.02 seconds reads 0.02, not 0, in
    // OnUpdate.
    m_CurrentStateTime += elapsedSeconds;
    m_Current->OnUpdate(*this, elapsedSeconds, realElapsedSeconds);
  }

  void Shutdown() override {
    if (m_IsDestroyed) {
      return;
    }
    // Set before the callbacks, so a Shutdown called from OnLeave or OnDestroy returns at once.
    m_IsDestroyed = true;
    if (m_IsRunning && m_Current != nullptr) {
      m_Current->OnLeave(*this, true);
    }
    m_IsRunning = false;
    m_Current = nullptr;
    // Every state gets OnDestroy, even if the machine was never started; OnLeave goes only to a
    // current one.
    for (auto& state : m_States) {
      state->OnDestroy(*this);
    }
  }

 private:
  void Enter(State* state) {
    // State and time are switched before OnEnter, so the callback sees itself as current with zero
    // time.
    m_Current = state;
    m_CurrentStateTime = 0.0f;
    state->OnEnter(*this);
  }

  // Not owned; it has to stay valid for as long as state callbacks may use it, including those of
  // Shutdown.
  TOwner* m_Owner;
  std::vector<std::unique_ptr<State>> m_States;
  State* m_Current = nullptr;
};

}  // namespace sniper::framework
