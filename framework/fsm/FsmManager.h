#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/fsm/Fsm.h"

namespace sniper::framework {

// The state-machine component: creates, finds and destroys per-entity machines, and updates
// every running one once per frame (the frame's entity stage). A machine is named uniquely per
// owner type. Machines may be created and destroyed from inside an update: a new one is first
// updated in the next frame, a destroyed one is not updated again.
class FsmManager {
 public:
  FsmManager() = default;
  ~FsmManager();
  FsmManager(const FsmManager&) = delete;
  FsmManager& operator=(const FsmManager&) = delete;

  // Null (and one error line) when a machine of that owner type and name exists or no state is given.
  template <typename TOwner>
  Fsm<TOwner>* CreateFsm(const std::string& name, TOwner* owner, std::vector<std::unique_ptr<FsmState<TOwner>>> states) {
    if (!CanCreate(name, typeid(TOwner), states.empty())) {
      return nullptr;
    }
    auto fsm = std::make_unique<Fsm<TOwner>>(name, owner, std::move(states));
    Fsm<TOwner>* raw = fsm.get();
    m_Fsms.push_back(Entry{std::move(fsm)});
    return raw;
  }
  // Convenience: the states as arguments, e.g. CreateFsm("enemy-3", this, std::make_unique<Idle>(), ...).
  template <typename TOwner, typename... States>
  Fsm<TOwner>* CreateFsm(const std::string& name, TOwner* owner, std::unique_ptr<States>... states) {
    std::vector<std::unique_ptr<FsmState<TOwner>>> list;
    (list.push_back(std::move(states)), ...);
    return CreateFsm<TOwner>(name, owner, std::move(list));
  }

  template <typename TOwner>
  Fsm<TOwner>* GetFsm(const std::string& name) const {
    return static_cast<Fsm<TOwner>*>(Find(name, typeid(TOwner)));
  }
  template <typename TOwner>
  bool HasFsm(const std::string& name) const {
    return Find(name, typeid(TOwner)) != nullptr;
  }
  template <typename TOwner>
  bool DestroyFsm(const std::string& name) {
    return DestroyFsm(Find(name, typeid(TOwner)));
  }
  // Shuts the machine down at once; false (and one error line) for one this component does not hold.
  bool DestroyFsm(FsmBase* fsm);

  int Count() const;
  void Update(float elapsedSeconds, float realElapsedSeconds);
  // Destroys every machine (shut-down).
  void Shutdown();

 private:
  struct Entry {
    std::unique_ptr<FsmBase> fsm;
  };
  bool CanCreate(const std::string& name, std::type_index ownerType, bool noStates) const;
  FsmBase* Find(const std::string& name, std::type_index ownerType) const;
  void Compact();

  std::vector<Entry> m_Fsms;
  int m_UpdateDepth = 0;
};

}  // namespace sniper::framework
