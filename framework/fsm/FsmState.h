#pragma once

namespace sniper::framework {

template <typename TOwner>
class Fsm;

// One state of a per-entity state machine. The machine creates nothing: the states given at
// creation are kept until the machine is destroyed, so their fields persist between visits.
template <typename TOwner>
class FsmState {
 public:
  virtual ~FsmState() = default;

  virtual void OnInit(Fsm<TOwner>& /*fsm*/) {}
  virtual void OnEnter(Fsm<TOwner>& /*fsm*/) {}
  virtual void OnUpdate(Fsm<TOwner>& /*fsm*/, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {}
  virtual void OnLeave(Fsm<TOwner>& /*fsm*/, bool /*isShutdown*/) {}
  virtual void OnDestroy(Fsm<TOwner>& /*fsm*/) {}
};

}  // namespace sniper::framework
