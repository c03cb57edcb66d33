#pragma once

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "targets/vehicles/OwnedFsm.h"

namespace sniper::targets {

// A vehicle entity driven by its own state machine, built afresh at each show (BuildStates fills
// m_States, StartFsm picks the first state), updated with the entity and dropped at each hide.
template <typename TDerived, typename TBase>
class FsmEntity : public TBase {
 public:
  using Machine = typename OwnedFsm<TDerived>::Machine;
  using State = typename OwnedFsm<TDerived>::State;

  virtual void BuildStates() = 0;
  virtual void StartFsm() = 0;

  Machine* GetFsm() const { return m_Fsm.Get(); }

 protected:
  void OnShow(const std::any& userData) override {
    TBase::OnShow(userData);
    BuildStates();
    const engine::GameObject* object = this->GetGameObject();
    m_Fsm.Create(object != nullptr ? object->GetName() : TBase::ObjectNameFor(this->GetEntityId()),
                 static_cast<TDerived*>(this),
                 std::move(m_States));
    m_States.clear();
    StartFsm();
  }
  void OnHide(bool isShutdown, const std::any& userData) override {
    TBase::OnHide(isShutdown, userData);
    m_Fsm.Destroy();
  }
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
    TBase::OnUpdate(elapseSeconds, realElapseSeconds);
    m_Fsm.Update(elapseSeconds, realElapseSeconds);
  }

  OwnedFsm<TDerived> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
};

}  // namespace sniper::targets
