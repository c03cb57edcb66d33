/*
 * Collects actions under a mutex and runs them in batches on the thread that calls Drain.
 */
#include "framework/dispatcher/MainThreadDispatcher.h"

namespace sniper::framework {

void MainThreadDispatcher::Post(Action action) {
  // Calling an empty std::function throws, so one is dropped here rather than failing later in
  // Drain.
  if (!action) {
    return;
  }
  std::lock_guard lock(m_Mutex);
  m_Queue.push_back(std::move(action));
}

int MainThreadDispatcher::Drain() {
  std::vector<Action> batch;
  {
    std::lock_guard lock(m_Mutex);
    // Swapping keeps the lock short and leaves an empty queue for new posts.
    batch.swap(m_Queue);
  }
  // Run outside the lock: an action may post again.
  for (Action& action : batch) {
    action();
  }
  return static_cast<int>(batch.size());
}

int MainThreadDispatcher::PendingCount() const {
  std::lock_guard lock(m_Mutex);
  return static_cast<int>(m_Queue.size());
}

}  // namespace sniper::framework
