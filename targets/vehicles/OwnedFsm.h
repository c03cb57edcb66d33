#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/fsm/Fsm.h"

namespace sniper::targets {

// The state machine a vehicle builds at each show and drops at each hide: a fresh list of states
// every time, so no state keeps anything from an earlier life.
template <typename TOwner>
class OwnedFsm {
 public:
  using Machine = framework::Fsm<TOwner>;
  using State = framework::FsmState<TOwner>;

  // Replaces any machine with a new one over the states.
  void Create(std::string name, TOwner* owner, std::vector<std::unique_ptr<State>> states) {
    Destroy();
    m_Machine = std::make_unique<Machine>(std::move(name), owner, std::move(states));
  }
  void Destroy() {
    if (m_Machine != nullptr) {
      m_Machine->Shutdown();
      m_Machine.reset();
    }
  }
  template <typename TState>
  void Start() {
    if (m_Machine != nullptr) {
      m_Machine->template Start<TState>();
    }
  }
  void Update(float elapsedSeconds, float realElapsedSeconds) {
    if (m_Machine != nullptr) {
      m_Machine->Update(elapsedSeconds, realElapsedSeconds);
    }
  }
  Machine* Get() const { return m_Machine.get(); }

 private:
  std::unique_ptr<Machine> m_Machine;
};

}  // namespace sniper::targets
