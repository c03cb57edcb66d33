#pragma once

#include <string>

namespace sniper::framework {

class ProcedureManager;

// One phase of the game. Created once when the machine starts and kept for the process, so its
// fields persist between visits. OnInit runs once, before the first enter.
class ProcedureBase {
 public:
  virtual ~ProcedureBase() = default;
  virtual const char* Name() const = 0;

  virtual void OnInit(ProcedureManager& /*owner*/) {}
  virtual void OnEnter(ProcedureManager& /*owner*/) {}
  virtual void OnUpdate(ProcedureManager& /*owner*/, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {}
  virtual void OnLeave(ProcedureManager& /*owner*/, bool /*isShutdown*/) {}
  virtual void OnDestroy(ProcedureManager& /*owner*/) {}
};

}  // namespace sniper::framework
