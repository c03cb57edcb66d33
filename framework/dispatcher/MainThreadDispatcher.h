#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace sniper::framework {

// Work from other threads (ad and platform callbacks) for the main thread. Post may be called from
// any thread; Drain runs on the main thread once per frame, at the start of the frame, and runs
// every action posted before it, in posting order. Actions posted while a drain runs (also by
// the actions themselves) wait for the next drain.
class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  void Post(Action action);
  // Returns the number of actions run.
  int Drain();
  int PendingCount() const;

 private:
  mutable std::mutex m_Mutex;
  std::vector<Action> m_Queue;
};

}  // namespace sniper::framework
